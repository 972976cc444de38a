#include "CatalogueTest.h"

namespace CatalogueTests {

std::vector<CatalogueRow> CatalogueRows2() {
    return {
        Row<::API::Game::GameDailyPlay>(
            Kind::Session,
            ::API::Game::GamePlayPost{.turnNumber = 175, .userCardId = 176, .point = 177, .eventId = 178},
            false, R"({"turnNumber":175,"userCardId":176,"point":177,"eventId":178})",
            R"({"User":{"playerId":"p182"},"Reward":[{"assetId":179,"referenceId":180}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":181}]}}})",
            Hook::QuestAndBattle),
        Row<::API::Game::GameEventPlay>(
            Kind::Session,
            ::API::Game::GamePlayPost{.turnNumber = 183, .userCardId = 184, .point = 185, .eventId = 186},
            false, R"({"turnNumber":183,"userCardId":184,"point":185,"eventId":186})",
            R"({"User":{"playerId":"p190"},"Reward":[{"assetId":187,"referenceId":188}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":189}]}}})",
            Hook::QuestAndBattle),
        Row<::API::Game::GameBirthdayEventPlay>(
            Kind::Session,
            ::API::Game::GamePlayPost{.turnNumber = 191, .userCardId = 192, .point = 193, .eventId = 194},
            false, R"({"turnNumber":191,"userCardId":192,"point":193,"eventId":194})",
            R"({"User":{"playerId":"p198"},"Reward":[{"assetId":195,"referenceId":196}],"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":197}]}}})",
            Hook::QuestAndBattle),
        Row<::API::QuestProgressRequest>(Kind::Session, ::API::QuestProgressPost{.eventId = 199}, false,
                                         R"({"eventId":199})", R"({"User":{"playerId":"p200"}})",
                                         Hook::QuestAndBattle),
        Row<::API::DailyQuestProgressRequest>(Kind::Session, ::API::QuestProgressPost{.eventId = 201}, false,
                                              R"({"eventId":201})", R"({"User":{"playerId":"p202"}})",
                                              Hook::QuestAndBattle),
        Row<::API::EventQuestProgressRequest>(Kind::Session, ::API::QuestProgressPost{.eventId = 203}, false,
                                              R"({"eventId":203})", R"({"User":{"playerId":"p204"}})",
                                              Hook::QuestAndBattle),
        Row<::API::BirthdayEventQuestProgressRequest>(
            Kind::Session, ::API::QuestProgressPost{.eventId = 205}, false, R"({"eventId":205})",
            R"({"User":{"playerId":"p206"}})", Hook::QuestAndBattle),
        Row<::API::QuestCancelRequest>(Kind::Session, ::API::QuestCancelPost{.eventId = 207}, false,
                                       R"({"eventId":207})", R"({"User":{"playerId":"p208"}})",
                                       Hook::QuestAndBattle),
        Row<::API::DailyQuestCancelRequest>(Kind::Session, ::API::QuestCancelPost{.eventId = 209}, false,
                                            R"({"eventId":209})", R"({"User":{"playerId":"p210"}})",
                                            Hook::QuestAndBattle),
        Row<::API::EventQuestCancelRequest>(Kind::Session, ::API::QuestCancelPost{.eventId = 211}, false,
                                            R"({"eventId":211})", R"({"User":{"playerId":"p212"}})",
                                            Hook::QuestAndBattle),
        Row<::API::BirthdayEventQuestCancelRequest>(Kind::Session, ::API::QuestCancelPost{.eventId = 213},
                                                    false, R"({"eventId":213})",
                                                    R"({"User":{"playerId":"p214"}})", Hook::QuestAndBattle),
        Row<::API::BattleMainPlay>(
            Kind::Session,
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
        Row<::API::BattleEventPlay>(
            Kind::Session,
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
        Row<::API::BattleMainProgress>(Kind::Session, Zelvin::Networking::API::NullPost{}, false, R"({})",
                                       R"({"User":{"playerId":"p235"}})", Hook::None),
    };
}

}  // namespace CatalogueTests
