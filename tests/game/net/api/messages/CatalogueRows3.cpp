#include "CatalogueTest.h"

namespace CatalogueTests {

std::vector<CatalogueRow> CatalogueRows3() {
    return {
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
