/*
 * Supplies one part of a table of API messages, each row tying a request type to a filled post,
 * the JSON text of that post, a sample answer and a hook value. The rows take in maintenance,
 * resource, notice and settings requests, then the prepare, play, progress and cancel steps of
 * quests in their plain, daily, event and birthday forms, and finally battles. The function only
 * builds data and makes no calls itself. Numbers and strings in the samples are fillers that count
 * upwards from row to row, so a value that lands in the wrong member can be told from the right
 * one.
 */
#include "CatalogueTest.h"
#include "net/api/messages/BattleEventPlay.h"
#include "net/api/messages/BattleMainPlay.h"
#include "net/api/messages/BattleMainProgress.h"
#include "net/api/messages/BirthdayEventQuestCancelRequest.h"
#include "net/api/messages/BirthdayEventQuestProgressRequest.h"
#include "net/api/messages/DailyQuestCancelRequest.h"
#include "net/api/messages/DailyQuestProgressRequest.h"
#include "net/api/messages/EventQuestCancelRequest.h"
#include "net/api/messages/EventQuestProgressRequest.h"
#include "net/api/messages/GameBirthdayEventPlay.h"
#include "net/api/messages/GameBirthdayEventPrepare.h"
#include "net/api/messages/GameDailyPlay.h"
#include "net/api/messages/GameDailyPrepare.h"
#include "net/api/messages/GameEventPlay.h"
#include "net/api/messages/GameEventPrepare.h"
#include "net/api/messages/GamePlay.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "net/api/messages/IntroductionRequest.h"
#include "net/api/messages/LogRequest.h"
#include "net/api/messages/MaintenanceRequest.h"
#include "net/api/messages/NickNameRequest.h"
#include "net/api/messages/QuestCancelRequest.h"
#include "net/api/messages/QuestProgressRequest.h"
#include "net/api/messages/ResourceGetRequest.h"
#include "net/api/messages/ResourceVersionRequest.h"
#include "net/api/messages/SettingRequest.h"
#include "net/api/messages/TimeGetRequest.h"

namespace CatalogueTests {

// Returns the rows by value. Within a row, the post and its JSON must be changed together:
// SettingPost with masterId 18 and value 19 stands beside {"masterId":18,"value":19}, and a
// NullPost beside {}. Daily, event and birthday variants share the post type and answer shape of
// the plain quest request, so only the request type and the fillers differ, as with deckNo 71 and
// 95. A new row needs fillers not used yet, or that distinction is lost. Booleans are set to true,
// which tells them from a default of false. Raw string literals keep the JSON free of escapes.
std::vector<CatalogueRow> CatalogueRows1() {
    return {
        Row<::API::MaintenanceRequest, Kind::NoPlayer>(::API::MaintenancePost{.playerId = "s11"}, false,
                                                       R"({"playerId":"s11"})", R"({})", Hook::None),
        Row<::API::ResourceGetRequest, Kind::NoPlayer>(
            Zelvin::Networking::API::NullPost{}, true, R"({})",
            R"({"Client":{"Version":[{"osType":"s12","isUsed":"s13","isForced":"s14","resourceVersion":"s15"}]}})",
            Hook::None),
        Row<::API::TimeGetRequest, Kind::Session>(Zelvin::Networking::API::NullPost{}, true, R"({})", R"({})",
                                                  Hook::None),
        Row<::API::NickNameRequest, Kind::NoPlayer>(::API::NickNamePost{.playerId = "s16"}, false,
                                                    R"({"playerId":"s16"})",
                                                    R"({"Nickname":[{"value":"s17"}]})", Hook::None),
        Row<::API::SettingRequest, Kind::Session>(::API::SettingPost{.masterId = 18, .value = 19}, false,
                                                  R"({"masterId":18,"value":19})",
                                                  R"({"User":{"playerId":"p20"}})", Hook::None),
        Row<::API::HomeNoticeRequest, Kind::Session>(
            Zelvin::Networking::API::NullPost{}, false, R"({})",
            R"({"User":{"playerId":"p31"},"Badge":[{"presentCount":21,"friendReceivingCount":22}],"Banner":[{"id":23,"title":"s24","typeId":25,"imageUrl":"s26","transition":"s27","startAt":"s28","endAt":"s29","priority":30}]})",
            Hook::None),
        Row<::API::IntroductionRequest, Kind::Session>(
            ::API::IntroductionPost{.masterId = 32, .charaId = 33}, false, R"({"masterId":32,"charaId":33})",
            R"({"User":{"playerId":"p64"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":34,"synchronizeCount":35,"selectedUserCardIdList":[36],"partnerList":[{"charaId":37,"attributeId":38,"textureId":39,"synchronizePoint":40,"synchronizeCount":41}],"turnList":[{"partnerIndex":42,"cardList":[{"masterId":43,"userCardId":44,"skillId":45,"jewel":{"normalList":[{"rarity":46,"number":47}],"synchronizeList":[{"rarity":48,"number":49}],"skillList":[{"rarity":50,"number":51}]}}],"number":52,"eventPoint":53}]}],"Reward":[{"assetId":54,"referenceId":55}],"Gacha":{"Direction":[{"charaIdList":[56],"maxRarity":57,"directionType":58,"winCharaId":59,"loseCharaId":60,"isRight":61}]},"Battle":{"Skill":[{"list":[{"id":62}]}],"Result":[{"isWin":true,"addEventPoint":63}]}})",
            Hook::None),
        Row<::API::ResourceVersionRequest, Kind::Session>(
            Zelvin::Networking::API::NullPost{}, false, R"({})",
            R"({"Resource":[{"id":"s65","hash":"s66","name":"s67","version":"s68","uri":"s69"}]})",
            Hook::None),
        Row<::API::LogRequest, Kind::Session>(::API::LogRequestPost{.type = "s70"}, false,
                                              R"({"type":"s70"})", R"({})", Hook::None),
        Row<::API::Game::GamePrepare, Kind::Session>(
            ::API::Game::GamePreparePost{.deckNo = 71, .masterId = 72, .eventId = 73}, false,
            R"({"deckNo":71,"masterId":72,"eventId":73})",
            R"({"User":{"playerId":"p94"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":74,"synchronizeCount":75,"selectedUserCardIdList":[76],"partnerList":[{"charaId":77,"attributeId":78,"textureId":79,"synchronizePoint":80,"synchronizeCount":81}],"turnList":[{"partnerIndex":82,"cardList":[{"masterId":83,"userCardId":84,"skillId":85,"jewel":{"normalList":[{"rarity":86,"number":87}],"synchronizeList":[{"rarity":88,"number":89}],"skillList":[{"rarity":90,"number":91}]}}],"number":92,"eventPoint":93}]}]})",
            Hook::QuestAndBattle),
        Row<::API::Game::GameDailyPrepare, Kind::Session>(
            ::API::Game::GamePreparePost{.deckNo = 95, .masterId = 96, .eventId = 97}, false,
            R"({"deckNo":95,"masterId":96,"eventId":97})",
            R"({"User":{"playerId":"p118"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":98,"synchronizeCount":99,"selectedUserCardIdList":[100],"partnerList":[{"charaId":101,"attributeId":102,"textureId":103,"synchronizePoint":104,"synchronizeCount":105}],"turnList":[{"partnerIndex":106,"cardList":[{"masterId":107,"userCardId":108,"skillId":109,"jewel":{"normalList":[{"rarity":110,"number":111}],"synchronizeList":[{"rarity":112,"number":113}],"skillList":[{"rarity":114,"number":115}]}}],"number":116,"eventPoint":117}]}]})",
            Hook::QuestAndBattle),
        Row<::API::Game::GameEventPrepare,
            Kind::Session>(::API::Game::GamePreparePost{.deckNo = 119, .masterId = 120, .eventId = 121},
                           false,
                           R"({"deckNo":119,"masterId":120,"eventId":121})", R"({"User":{"playerId":"p142"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":122,"synchronizeCount":123,"selectedUserCardIdList":[124],"partnerList":[{"charaId":125,"attributeId":126,"textureId":127,"synchronizePoint":128,"synchronizeCount":129}],"turnList":[{"partnerIndex":130,"cardList":[{"masterId":131,"userCardId":132,"skillId":133,"jewel":{"normalList":[{"rarity":134,"number":135}],"synchronizeList":[{"rarity":136,"number":137}],"skillList":[{"rarity":138,"number":139}]}}],"number":140,"eventPoint":141}]}]})",
                           Hook::QuestAndBattle),
        Row<::API::Game::GameBirthdayEventPrepare, Kind::Session>(
            ::API::Game::GamePreparePost{.deckNo = 143, .masterId = 144, .eventId = 145}, false,
            R"({"deckNo":143,"masterId":144,"eventId":145})",
            R"({"User":{"playerId":"p166"},"Game":[{"isResumed":true,"isChanced":true,"synchronizePoint":146,"synchronizeCount":147,"selectedUserCardIdList":[148],"partnerList":[{"charaId":149,"attributeId":150,"textureId":151,"synchronizePoint":152,"synchronizeCount":153}],"turnList":[{"partnerIndex":154,"cardList":[{"masterId":155,"userCardId":156,"skillId":157,"jewel":{"normalList":[{"rarity":158,"number":159}],"synchronizeList":[{"rarity":160,"number":161}],"skillList":[{"rarity":162,"number":163}]}}],"number":164,"eventPoint":165}]}]})",
            Hook::QuestAndBattle),
        Row<::API::Game::GamePlay, Kind::Session>(
            ::API::Game::GamePlayPost{.turnNumber = 167, .userCardId = 168, .point = 169, .eventId = 170},
            false, R"({"turnNumber":167,"userCardId":168,"point":169,"eventId":170})",
            R"({"User":{"playerId":"p174"},"Reward":[{"assetId":171,"referenceId":172}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":173}]}}})",
            Hook::QuestAndBattle),
        Row<::API::Game::GameDailyPlay, Kind::Session>(
            ::API::Game::GamePlayPost{.turnNumber = 175, .userCardId = 176, .point = 177, .eventId = 178},
            false, R"({"turnNumber":175,"userCardId":176,"point":177,"eventId":178})",
            R"({"User":{"playerId":"p182"},"Reward":[{"assetId":179,"referenceId":180}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":181}]}}})",
            Hook::QuestAndBattle),
        Row<::API::Game::GameEventPlay, Kind::Session>(
            ::API::Game::GamePlayPost{.turnNumber = 183, .userCardId = 184, .point = 185, .eventId = 186},
            false, R"({"turnNumber":183,"userCardId":184,"point":185,"eventId":186})",
            R"({"User":{"playerId":"p190"},"Reward":[{"assetId":187,"referenceId":188}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":189}]}}})",
            Hook::QuestAndBattle),
        Row<::API::Game::GameBirthdayEventPlay, Kind::Session>(
            ::API::Game::GamePlayPost{.turnNumber = 191, .userCardId = 192, .point = 193, .eventId = 194},
            false, R"({"turnNumber":191,"userCardId":192,"point":193,"eventId":194})",
            R"({"User":{"playerId":"p198"},"Reward":[{"assetId":195,"referenceId":196}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":197}]}}})",
            Hook::QuestAndBattle),
        Row<::API::QuestProgressRequest, Kind::Session>(
            ::API::QuestProgressPost{.eventId = 199}, false, R"({"eventId":199})",
            R"({"User":{"playerId":"p200"}})", Hook::QuestAndBattle),
        Row<::API::DailyQuestProgressRequest, Kind::Session>(
            ::API::QuestProgressPost{.eventId = 201}, false, R"({"eventId":201})",
            R"({"User":{"playerId":"p202"}})", Hook::QuestAndBattle),
        Row<::API::EventQuestProgressRequest, Kind::Session>(
            ::API::QuestProgressPost{.eventId = 203}, false, R"({"eventId":203})",
            R"({"User":{"playerId":"p204"}})", Hook::QuestAndBattle),
        Row<::API::BirthdayEventQuestProgressRequest, Kind::Session>(
            ::API::QuestProgressPost{.eventId = 205}, false, R"({"eventId":205})",
            R"({"User":{"playerId":"p206"}})", Hook::QuestAndBattle),
        Row<::API::QuestCancelRequest, Kind::Session>(::API::QuestCancelPost{.eventId = 207}, false,
                                                      R"({"eventId":207})", R"({"User":{"playerId":"p208"}})",
                                                      Hook::QuestAndBattle),
        Row<::API::DailyQuestCancelRequest, Kind::Session>(
            ::API::QuestCancelPost{.eventId = 209}, false, R"({"eventId":209})",
            R"({"User":{"playerId":"p210"}})", Hook::QuestAndBattle),
        Row<::API::EventQuestCancelRequest, Kind::Session>(
            ::API::QuestCancelPost{.eventId = 211}, false, R"({"eventId":211})",
            R"({"User":{"playerId":"p212"}})", Hook::QuestAndBattle),
        Row<::API::BirthdayEventQuestCancelRequest, Kind::Session>(
            ::API::QuestCancelPost{.eventId = 213}, false, R"({"eventId":213})",
            R"({"User":{"playerId":"p214"}})", Hook::QuestAndBattle),
        Row<::API::BattleMainPlay, Kind::Session>(
            ::API::BattleMainPlayPost{.masterId = 215,
                                      .eventId = 216,
                                      .battlePoint = 217,
                                      .deckNo = 218,
                                      .useSpecialEncountItem = true,
                                      .escapedAt = "s219"},
            false,
            R"({"masterId":215,"eventId":216,"battlePoint":217,"deckNo":218,"useSpecialEncountItem":true,"escapedAt":"s219"})",
            R"({"User":{"playerId":"p224"},"Reward":[{"assetId":220,"referenceId":221}],"Battle":{"Skill":[{"list":[{"id":222}]}],"Result":[{"isWin":true,"addEventPoint":223}]}})",
            Hook::None),
        Row<::API::BattleEventPlay, Kind::Session>(
            ::API::BattleMainPlayPost{.masterId = 225,
                                      .eventId = 226,
                                      .battlePoint = 227,
                                      .deckNo = 228,
                                      .useSpecialEncountItem = true,
                                      .escapedAt = "s229"},
            false,
            R"({"masterId":225,"eventId":226,"battlePoint":227,"deckNo":228,"useSpecialEncountItem":true,"escapedAt":"s229"})",
            R"({"User":{"playerId":"p234"},"Reward":[{"assetId":230,"referenceId":231}],"Battle":{"Skill":[{"list":[{"id":232}]}],"Result":[{"isWin":true,"addEventPoint":233}]}})",
            Hook::Battle),
        Row<::API::BattleMainProgress, Kind::Session>(Zelvin::Networking::API::NullPost{}, false, R"({})",
                                                      R"({"User":{"playerId":"p235"}})", Hook::None),
    };
}

}  // namespace CatalogueTests
