/*
 * Supplies the catalogue rows for the profile, patrol, report, event story and challenge
 * endpoints. A row pairs a typed post with the exact JSON text it must turn into, and gives the
 * answer the dev server is made to return. CatalogueTest::RoundTrip consumes such rows: it sends
 * the post, compares the text the server read, and compares the answer after the response record
 * has written it back. The rows hold data only, so a new endpoint needs no test code of its own.
 */
#include "CatalogueTest.h"

namespace CatalogueTests {

// The numbers run on from field to field, with an "s" or "p" before those in strings, so two
// swapped or misread members of a row show up as a wrong value. In the patrol view row 384, 385
// and 386 must arrive as typeId, stageId and consumeNumber in that order. The post is compared as
// plain text, so its keys must stand in the order the serializer writes them; the answer is
// compared with its keys sorted, so their order there is free.
std::vector<CatalogueRow> CatalogueRows5() {
    // A post with an eventId makes RoundTrip add event rows to the returned User, and the last
    // argument tells which of them must come back stamped. EventStoryLoginRequest posts 412 with
    // Hook::QuestAndBattle, so its Quest and Battle event rows must all carry 412.
    // EventStoryRankingRequest posts 438 with Hook::None, so its rows must come back without that
    // stamp. ChallengeProgress posts a NullPost but still sends a body, the empty object, because
    // its flag is false.
    return {
        Row<::API::ProfileView>(
            Kind::Session, ::API::ProfileViewPost{.playerId = "s372"}, false, R"({"playerId":"s372"})",
            R"({"User":{"playerId":"p375"},"Friend":[{"playerId":"p373","trophyId1":374}]})", Hook::None),
        Row<::API::ProfileEdit>(
            Kind::Session,
            ::API::ProfileEditPost{
                .firstName = "s376", .lastName = "s377", .nickName = "s378", .introduction = "s379"},
            false, R"({"firstName":"s376","lastName":"s377","nickName":"s378","introduction":"s379"})",
            R"({"User":{"playerId":"p380"}})", Hook::None),
        Row<::API::ProfileTrophy>(Kind::Session, ::API::ProfileTrophyPost{.no = 381, .masterId = 382}, false,
                                  R"({"no":381,"masterId":382})", R"({"User":{"playerId":"p383"}})",
                                  Hook::None),
        Row<::API::PatrolViewRequest>(
            Kind::Session, ::API::PatrolPost{.typeId = 384, .stageId = 385, .consumeNumber = 386}, false,
            R"({"typeId":384,"stageId":385,"consumeNumber":386})",
            R"({"User":{"playerId":"p389"},"Reward":[{"assetId":387,"referenceId":388}]})", Hook::None),
        Row<::API::PatrolStartRequest>(
            Kind::Session, ::API::PatrolPost{.typeId = 390, .stageId = 391, .consumeNumber = 392}, false,
            R"({"typeId":390,"stageId":391,"consumeNumber":392})",
            R"({"User":{"playerId":"p395"},"Reward":[{"assetId":393,"referenceId":394}]})", Hook::None),
        Row<::API::PatrolEndRequest>(
            Kind::Session, ::API::PatrolPost{.typeId = 396, .stageId = 397, .consumeNumber = 398}, false,
            R"({"typeId":396,"stageId":397,"consumeNumber":398})",
            R"({"User":{"playerId":"p401"},"Reward":[{"assetId":399,"referenceId":400}]})", Hook::None),
        Row<::API::ReportSubmitRequest>(
            Kind::Session, ::API::ReportPost{.typeId = 402, .frameId = 403}, false,
            R"({"typeId":402,"frameId":403})",
            R"({"User":{"playerId":"p406"},"Reward":[{"assetId":404,"referenceId":405}]})", Hook::None),
        Row<::API::ReportDestoryRequest>(
            Kind::Session, ::API::ReportPost{.typeId = 407, .frameId = 408}, false,
            R"({"typeId":407,"frameId":408})",
            R"({"User":{"playerId":"p411"},"Reward":[{"assetId":409,"referenceId":410}]})", Hook::None),
        Row<::API::Event::EventStoryLoginRequest>(
            Kind::Session, ::API::Event::EventStoryLoginPost{.eventId = 412}, false, R"({"eventId":412})",
            R"({"User":{"playerId":"p434"},"Ranking":{"EventPoint":[{"id":413,"score":414,"rank":415,"user":{"userId":416,"playerId":"s417","total":418,"nickName":"s419","firstName":"s420","lastName":"s421","introduction":"s422","trophyId1":423,"trophyId2":424,"levelId":425,"cardId":426,"cardTalent":427,"loginAt":"s428","createdAt":"s429","updatedAt":"s430","deletedAt":"s431"}}]},"Reward":[{"assetId":432,"referenceId":433}]})",
            Hook::QuestAndBattle),
        Row<::API::Event::EventStoryOpenStoryRequest>(
            Kind::Session, ::API::Event::EventStoryOpenStoryPost{.eventId = 435, .storyId = 436}, false,
            R"({"eventId":435,"storyId":436})", R"({"User":{"playerId":"p437"}})", Hook::QuestAndBattle),
        Row<::API::Event::EventStoryRankingRequest>(
            Kind::Session,
            ::API::Event::EventStoryRankingPost{.eventId = 438, .type = "s439", .page = 440, .myRank = true},
            false, R"({"eventId":438,"type":"s439","page":440,"myRank":true})",
            R"({"User":{"playerId":"p460"},"Ranking":{"EventPoint":[{"id":441,"score":442,"rank":443,"user":{"userId":444,"playerId":"s445","total":446,"nickName":"s447","firstName":"s448","lastName":"s449","introduction":"s450","trophyId1":451,"trophyId2":452,"levelId":453,"cardId":454,"cardTalent":455,"loginAt":"s456","createdAt":"s457","updatedAt":"s458","deletedAt":"s459"}}]}})",
            Hook::None),
        Row<::API::ChallengeProgress>(Kind::Session, Zelvin::Networking::API::NullPost{}, false, R"({})",
                                      R"({"User":{"playerId":"p461"}})", Hook::None),
        Row<::API::ChallengeReceive>(
            Kind::Session, ::API::ChallengeReceivePost{.masterId = 462, .challengeSettingIdList = {463, 464}},
            false, R"({"masterId":462,"challengeSettingIdList":[463,464]})",
            R"({"User":{"playerId":"p467"},"Reward":[{"assetId":465,"referenceId":466}]})", Hook::None),
        Row<::API::ChallengeAchive>(
            Kind::Direct, ::API::ChallengeAchievePost{.challengeContentId = 468, .condition = "s469"}, false,
            R"({"challengeContentId":468,"condition":"s469"})", R"({"User":{"playerId":"p470"}})",
            Hook::None),
    };
}

}  // namespace CatalogueTests
