#include "CatalogueTest.h"
#include "net/api/messages/CardView.h"
#include "net/api/messages/ChallengeAchive.h"
#include "net/api/messages/ChallengeProgress.h"
#include "net/api/messages/ChallengeReceive.h"
#include "net/api/messages/CharaNominateRequest.h"
#include "net/api/messages/CharaQuestRequest.h"
#include "net/api/messages/CharaRequest.h"
#include "net/api/messages/CharaStoryRequest.h"
#include "net/api/messages/ComicView.h"
#include "net/api/messages/EventProgress.h"
#include "net/api/messages/EventStoryLoginRequest.h"
#include "net/api/messages/EventStoryOpenStoryRequest.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "net/api/messages/LoveStoryRead.h"
#include "net/api/messages/MemoryView.h"
#include "net/api/messages/MovieView.h"
#include "net/api/messages/PatrolEndRequest.h"
#include "net/api/messages/PatrolStartRequest.h"
#include "net/api/messages/PatrolViewRequest.h"
#include "net/api/messages/ProfileEdit.h"
#include "net/api/messages/ProfileTrophy.h"
#include "net/api/messages/ProfileView.h"
#include "net/api/messages/ReportDestoryRequest.h"
#include "net/api/messages/ReportSubmitRequest.h"
#include "net/api/messages/StoryRead.h"
#include "net/api/messages/StoryView.h"
#include "net/api/messages/VoiceView.h"

namespace CatalogueTests {

std::vector<CatalogueRow> CatalogueRows3() {
    return {
        Row<::API::ProfileView, Kind::Session>(
            ::API::ProfileViewPost{.playerId = "s372"}, false, R"({"playerId":"s372"})",
            R"({"User":{"playerId":"p375"},"Friend":[{"playerId":"p373","trophyId1":374}]})", Hook::None),
        Row<::API::ProfileEdit, Kind::Session>(
            ::API::ProfileEditPost{
                .firstName = "s376", .lastName = "s377", .nickName = "s378", .introduction = "s379"},
            false, R"({"firstName":"s376","lastName":"s377","nickName":"s378","introduction":"s379"})",
            R"({"User":{"playerId":"p380"}})", Hook::None),
        Row<::API::ProfileTrophy, Kind::Session>(::API::ProfileTrophyPost{.no = 381, .masterId = 382}, false,
                                                 R"({"no":381,"masterId":382})",
                                                 R"({"User":{"playerId":"p383"}})", Hook::None),
        Row<::API::PatrolViewRequest, Kind::Session>(
            ::API::PatrolPost{.typeId = 384, .stageId = 385, .consumeNumber = 386}, false,
            R"({"typeId":384,"stageId":385,"consumeNumber":386})",
            R"({"User":{"playerId":"p389"},"Reward":[{"assetId":387,"referenceId":388}]})", Hook::None),
        Row<::API::PatrolStartRequest, Kind::Session>(
            ::API::PatrolPost{.typeId = 390, .stageId = 391, .consumeNumber = 392}, false,
            R"({"typeId":390,"stageId":391,"consumeNumber":392})",
            R"({"User":{"playerId":"p395"},"Reward":[{"assetId":393,"referenceId":394}]})", Hook::None),
        Row<::API::PatrolEndRequest, Kind::Session>(
            ::API::PatrolPost{.typeId = 396, .stageId = 397, .consumeNumber = 398}, false,
            R"({"typeId":396,"stageId":397,"consumeNumber":398})",
            R"({"User":{"playerId":"p401"},"Reward":[{"assetId":399,"referenceId":400}]})", Hook::None),
        Row<::API::ReportSubmitRequest, Kind::Session>(
            ::API::ReportPost{.typeId = 402, .frameId = 403}, false, R"({"typeId":402,"frameId":403})",
            R"({"User":{"playerId":"p406"},"Reward":[{"assetId":404,"referenceId":405}]})", Hook::None),
        Row<::API::ReportDestoryRequest, Kind::Session>(
            ::API::ReportPost{.typeId = 407, .frameId = 408}, false, R"({"typeId":407,"frameId":408})",
            R"({"User":{"playerId":"p411"},"Reward":[{"assetId":409,"referenceId":410}]})", Hook::None),
        Row<::API::Event::EventStoryLoginRequest, Kind::Session>(
            ::API::Event::EventStoryLoginPost{.eventId = 412}, false, R"({"eventId":412})",
            R"({"User":{"playerId":"p434"},"Ranking":{"EventPoint":[{"id":413,"score":414,"rank":415,"user":{"userId":416,"playerId":"s417","total":418,"nickName":"s419","firstName":"s420","lastName":"s421","introduction":"s422","trophyId1":423,"trophyId2":424,"levelId":425,"cardId":426,"cardTalent":427,"loginAt":"s428","createdAt":"s429","updatedAt":"s430","deletedAt":"s431"}}]},"Reward":[{"assetId":432,"referenceId":433}]})",
            Hook::QuestAndBattle),
        Row<::API::Event::EventStoryOpenStoryRequest, Kind::Session>(
            ::API::Event::EventStoryOpenStoryPost{.eventId = 435, .storyId = 436}, false,
            R"({"eventId":435,"storyId":436})", R"({"User":{"playerId":"p437"}})", Hook::QuestAndBattle),
        Row<::API::Event::EventStoryRankingRequest, Kind::Session>(
            ::API::Event::EventStoryRankingPost{.eventId = 438, .type = "s439", .page = 440, .myRank = true},
            false, R"({"eventId":438,"type":"s439","page":440,"myRank":true})",
            R"({"User":{"playerId":"p460"},"Ranking":{"EventPoint":[{"id":441,"score":442,"rank":443,"user":{"userId":444,"playerId":"s445","total":446,"nickName":"s447","firstName":"s448","lastName":"s449","introduction":"s450","trophyId1":451,"trophyId2":452,"levelId":453,"cardId":454,"cardTalent":455,"loginAt":"s456","createdAt":"s457","updatedAt":"s458","deletedAt":"s459"}}]}})",
            Hook::None),
        Row<::API::ChallengeProgress, Kind::Session>(Zelvin::Networking::API::NullPost{}, false, R"({})",
                                                     R"({"User":{"playerId":"p461"}})", Hook::None),
        Row<::API::ChallengeReceive, Kind::Session>(
            ::API::ChallengeReceivePost{.masterId = 462, .challengeSettingIdList = {463, 464}}, false,
            R"({"masterId":462,"challengeSettingIdList":[463,464]})",
            R"({"User":{"playerId":"p467"},"Reward":[{"assetId":465,"referenceId":466}]})", Hook::None),
        Row<::API::ChallengeAchive, Kind::Direct>(
            ::API::ChallengeAchievePost{.challengeContentId = 468, .condition = "s469"}, false,
            R"({"challengeContentId":468,"condition":"s469"})", R"({"User":{"playerId":"p470"}})",
            Hook::None),
        Row<::API::Memory::MemoryView, Kind::Session>(Zelvin::Networking::API::NullPost{}, false, R"({})",
                                                      R"({"User":{"playerId":"p471"}})", Hook::None),
        Row<::API::Memory::EventProgress, Kind::Session>(::API::Memory::EventProgressPost{.eventId = 472},
                                                         false, R"({"eventId":472})",
                                                         R"({"User":{"playerId":"p473"}})", Hook::None),
        Row<::API::Memory::CardView, Kind::Session>(::API::Memory::CardPost{.charaId = 474}, false,
                                                    R"({"charaId":474})", R"({"User":{"playerId":"p475"}})",
                                                    Hook::None),
        Row<::API::Memory::ComicView, Kind::Session>(::API::Memory::VoicePost{.masterId = 476}, false,
                                                     R"({"masterId":476})", R"({"User":{"playerId":"p477"}})",
                                                     Hook::None),
        Row<::API::Memory::MovieView, Kind::Session>(::API::Memory::VoicePost{.masterId = 478}, false,
                                                     R"({"masterId":478})", R"({"User":{"playerId":"p479"}})",
                                                     Hook::None),
        Row<::API::Memory::VoiceView, Kind::Session>(::API::Memory::VoicePost{.masterId = 480}, false,
                                                     R"({"masterId":480})", R"({"User":{"playerId":"p481"}})",
                                                     Hook::None),
        Row<::API::Memory::StoryView, Kind::Session>(
            ::API::Memory::StoryPost{.masterId = 482, .storyTypeId = 483}, false,
            R"({"masterId":482,"storyTypeId":483})", R"({"User":{"playerId":"p484"}})", Hook::None),
        Row<::API::StoryRead, Kind::Session>(::API::StoryReadPost{.storyId = 485}, false,
                                             R"({"storyId":485})", R"({"User":{"playerId":"p486"}})",
                                             Hook::None),
        Row<::API::CharaNominateRequest, Kind::Session>(::API::CharaNominatePost{.charaId = 487}, false,
                                                        R"({"charaId":487})",
                                                        R"({"User":{"playerId":"p488"}})", Hook::None),
        Row<::API::LoveStoryRead, Kind::Session>(::API::LoveStoryReadPost{.storyId = 489, .charaId = 490},
                                                 false, R"({"storyId":489,"charaId":490})",
                                                 R"({"User":{"playerId":"p491"}})", Hook::None),
        Row<::API::CharaStoryRequest, Kind::Session>(::API::CharaStoryPost{.storyId = 492, .charaId = 493},
                                                     false, R"({"storyId":492,"charaId":493})",
                                                     R"({"User":{"playerId":"p494"}})", Hook::None),
        Row<::API::CharaRequest, Kind::Session>(Zelvin::Networking::API::NullPost{}, false, R"({})", R"({})",
                                                Hook::None),
        Row<::API::CharaQuestRequest, Kind::Session>(::API::CharaQuestPost{.charaId = 495}, false,
                                                     R"({"charaId":495})", R"({"User":{"playerId":"p496"}})",
                                                     Hook::None),
    };
}

}  // namespace CatalogueTests
