#include "CatalogueTest.h"

namespace CatalogueTests {

std::vector<CatalogueRow> CatalogueRows2() {
    return {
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
        Row<::API::BattleEventProgress>(Kind::Session, ::API::BattleEventProgressPost{.eventId = 236}, false,
                                        R"({"eventId":236})", R"({"User":{"playerId":"p237"}})",
                                        Hook::Battle),
        Row<::API::BattleEventCancel>(Kind::Session, ::API::BattleEventCancelPost{.eventId = 238}, false,
                                      R"({"eventId":238})", R"({"User":{"playerId":"p239"}})", Hook::Battle),
        Row<::API::CardByeRequest>(Kind::Session, ::API::CardByePost{.userCardIdList = {240, 241}}, false,
                                   R"({"userCardIdList":[240,241]})", R"({"User":{"playerId":"p242"}})",
                                   Hook::None),
        Row<::API::CardLevelUpRequest>(Kind::Session, ::API::CardLevelUpPost{.userCardId = 243, .point = 244},
                                       false, R"({"userCardId":243,"point":244})",
                                       R"({"User":{"playerId":"p245"}})", Hook::None),
        Row<::API::CardLockReqest>(Kind::Session, ::API::CardLockPost{.userCardId = 246}, false,
                                   R"({"userCardId":246})", R"({"User":{"playerId":"p247"}})", Hook::None),
        Row<::API::CardTalentByCardRequest>(
            Kind::Session,
            ::API::CardTalentPost{.userCardId = 248, .spendUserCardIdList = {249, 250}, .count = 251}, false,
            R"({"userCardId":248,"spendUserCardIdList":[249,250],"count":251})",
            R"({"User":{"playerId":"p252"}})", Hook::None),
        Row<::API::CardTalentByItemRequest>(
            Kind::Session,
            ::API::CardTalentPost{.userCardId = 253, .spendUserCardIdList = {254, 255}, .count = 256}, false,
            R"({"userCardId":253,"spendUserCardIdList":[254,255],"count":256})",
            R"({"User":{"playerId":"p257"}})", Hook::None),
        Row<::API::PotentialRequest>(
            Kind::Session,
            ::API::PotentialPost{.userCardId = 258, .depth = 259, .position = 260, .useDiamond = true}, false,
            R"({"userCardId":258,"depth":259,"position":260,"useDiamond":true})",
            R"({"User":{"playerId":"p261"}})", Hook::None),
        Row<::API::EditDeckRequest>(
            Kind::Session,
            ::API::EditDeckPost{.masterId = 262, .name = "s263", .deckNo = 264, .userCardIdList = {265, 266}},
            false, R"({"masterId":262,"name":"s263","deckNo":264,"userCardIdList":[265,266]})",
            R"({"User":{"playerId":"p267"}})", Hook::None),
        Row<::API::EditDeckNameRequest>(
            Kind::Session, ::API::EditDeckNamePost{.masterId = 268, .name = "s269", .deckNo = 270}, false,
            R"({"masterId":268,"name":"s269","deckNo":270})", R"({"User":{"playerId":"p271"}})", Hook::None),
        Row<::API::DeckLabelRequest>(Kind::Session,
                                     ::API::LabelPost{.masterId = 272, .deckNo = 273, .attribute = 274},
                                     false, R"({"masterId":272,"deckNo":273,"attribute":274})",
                                     R"({"User":{"playerId":"p275"}})", Hook::None),
        Row<::API::PotentialDataRequest>(
            Kind::Session, ::API::PotentialDataPost{.userCardIdList = {276, 277}}, false,
            R"({"userCardIdList":[276,277]})",
            R"({"User":{"playerId":"p280"},"Potential":{"Card":[{"userCardId":278,"pieceList":[{"id":279}]}]}})",
            Hook::None),
        Row<::API::Gacha::GachaDraw>(
            Kind::Session,
            ::API::Gacha::GachaDrawPost{.gachaId = 281, .gachaDetailId = 282, .consumeAssetId = 283}, false,
            R"({"gachaId":281,"gachaDetailId":282,"consumeAssetId":283})",
            R"({"User":{"playerId":"p292"},"Gacha":{"Direction":[{"charaIdList":[284],"maxRarity":285,"directionType":286,"winCharaId":287,"loseCharaId":288,"isRight":289}]},"Reward":[{"assetId":290,"referenceId":291}]})",
            Hook::None),
        Row<::API::Gacha::GetInformation>(
            Kind::Session, Zelvin::Networking::API::NullPost{}, false, R"({})",
            R"({"User":{"playerId":"p305"},"Information":[{"id":293,"title":"s294","typeId":295,"referenceId":296,"isImportant":297,"thumbnail":"s298","content":"s299","osType":300,"priority":301,"displayAt":"s302","startAt":"s303","endAt":"s304"}]})",
            Hook::None),
    };
}

}  // namespace CatalogueTests
