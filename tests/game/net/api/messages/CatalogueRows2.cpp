#include "CatalogueTest.h"
#include "net/api/messages/BattleEventCancel.h"
#include "net/api/messages/BattleEventProgress.h"
#include "net/api/messages/CardByeRequest.h"
#include "net/api/messages/CardLevelUpRequest.h"
#include "net/api/messages/CardLockReqest.h"
#include "net/api/messages/CardTalentByCardRequest.h"
#include "net/api/messages/CardTalentByItemRequest.h"
#include "net/api/messages/DeckLabelRequest.h"
#include "net/api/messages/EditDeckNameRequest.h"
#include "net/api/messages/EditDeckRequest.h"
#include "net/api/messages/FrienGiftRequest.h"
#include "net/api/messages/FriendAcceptRequest.h"
#include "net/api/messages/FriendHistoryRequest.h"
#include "net/api/messages/FriendReleaseRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/FriendRequestCancelRequest.h"
#include "net/api/messages/FriendRequestRejectRequest.h"
#include "net/api/messages/FriendRequestRequest.h"
#include "net/api/messages/FriendSearchRequest.h"
#include "net/api/messages/GachaDraw.h"
#include "net/api/messages/GetInformation.h"
#include "net/api/messages/PotentialDataRequest.h"
#include "net/api/messages/PotentialRequest.h"
#include "net/api/messages/PresentReceiveRequesst.h"
#include "net/api/messages/RecoveryItemRequest.h"
#include "net/api/messages/ShopBuy.h"
#include "net/api/messages/TicketExchange.h"
#include "net/api/messages/UserPresentRequest.h"

namespace CatalogueTests {

std::vector<CatalogueRow> CatalogueRows2() {
    return {
        Row<::API::BattleEventProgress, Kind::Session>(::API::BattleEventProgressPost{.eventId = 236}, false,
                                                       R"({"eventId":236})",
                                                       R"({"User":{"playerId":"p237"}})", Hook::Battle),
        Row<::API::BattleEventCancel, Kind::Session>(::API::BattleEventCancelPost{.eventId = 238}, false,
                                                     R"({"eventId":238})", R"({"User":{"playerId":"p239"}})",
                                                     Hook::Battle),
        Row<::API::CardByeRequest, Kind::Session>(::API::CardByePost{.userCardIdList = {240, 241}}, false,
                                                  R"({"userCardIdList":[240,241]})",
                                                  R"({"User":{"playerId":"p242"}})", Hook::None),
        Row<::API::CardLevelUpRequest, Kind::Session>(::API::CardLevelUpPost{.userCardId = 243, .point = 244},
                                                      false, R"({"userCardId":243,"point":244})",
                                                      R"({"User":{"playerId":"p245"}})", Hook::None),
        Row<::API::CardLockReqest, Kind::Session>(::API::CardLockPost{.userCardId = 246}, false,
                                                  R"({"userCardId":246})", R"({"User":{"playerId":"p247"}})",
                                                  Hook::None),
        Row<::API::CardTalentByCardRequest, Kind::Session>(
            ::API::CardTalentPost{.userCardId = 248, .spendUserCardIdList = {249, 250}, .count = 251}, false,
            R"({"userCardId":248,"spendUserCardIdList":[249,250],"count":251})",
            R"({"User":{"playerId":"p252"}})", Hook::None),
        Row<::API::CardTalentByItemRequest, Kind::Session>(
            ::API::CardTalentPost{.userCardId = 253, .spendUserCardIdList = {254, 255}, .count = 256}, false,
            R"({"userCardId":253,"spendUserCardIdList":[254,255],"count":256})",
            R"({"User":{"playerId":"p257"}})", Hook::None),
        Row<::API::PotentialRequest, Kind::Session>(
            ::API::PotentialPost{.userCardId = 258, .depth = 259, .position = 260, .useDiamond = true}, false,
            R"({"userCardId":258,"depth":259,"position":260,"useDiamond":true})",
            R"({"User":{"playerId":"p261"}})", Hook::None),
        Row<::API::EditDeckRequest, Kind::Session>(
            ::API::EditDeckPost{.masterId = 262, .name = "s263", .deckNo = 264, .userCardIdList = {265, 266}},
            false, R"({"masterId":262,"name":"s263","deckNo":264,"userCardIdList":[265,266]})",
            R"({"User":{"playerId":"p267"}})", Hook::None),
        Row<::API::EditDeckNameRequest, Kind::Session>(
            ::API::EditDeckNamePost{.masterId = 268, .name = "s269", .deckNo = 270}, false,
            R"({"masterId":268,"name":"s269","deckNo":270})", R"({"User":{"playerId":"p271"}})", Hook::None),
        Row<::API::DeckLabelRequest, Kind::Session>(
            ::API::LabelPost{.masterId = 272, .deckNo = 273, .attribute = 274}, false,
            R"({"masterId":272,"deckNo":273,"attribute":274})", R"({"User":{"playerId":"p275"}})",
            Hook::None),
        Row<::API::PotentialDataRequest, Kind::Session>(
            ::API::PotentialDataPost{.userCardIdList = {276, 277}}, false, R"({"userCardIdList":[276,277]})",
            R"({"User":{"playerId":"p280"},"Potential":{"Card":[{"userCardId":278,"pieceList":[{"id":279}]}]}})",
            Hook::None),
        Row<::API::Gacha::GachaDraw, Kind::Session>(
            ::API::Gacha::GachaDrawPost{.gachaId = 281, .gachaDetailId = 282, .consumeAssetId = 283}, false,
            R"({"gachaId":281,"gachaDetailId":282,"consumeAssetId":283})",
            R"({"User":{"playerId":"p292"},"Gacha":{"Direction":[{"charaIdList":[284],"maxRarity":285,"directionType":286,"winCharaId":287,"loseCharaId":288,"isRight":289}]},"Reward":[{"assetId":290,"referenceId":291}]})",
            Hook::None),
        Row<::API::Gacha::GetInformation, Kind::Session>(
            Zelvin::Networking::API::NullPost{}, false, R"({})",
            R"({"User":{"playerId":"p305"},"Information":[{"id":293,"title":"s294","typeId":295,"referenceId":296,"isImportant":297,"thumbnail":"s298","content":"s299","osType":300,"priority":301,"displayAt":"s302","startAt":"s303","endAt":"s304"}]})",
            Hook::None),
        Row<::API::ShopBuy, Kind::Session>(
            ::API::ShopBuyPost{.shopId = 306, .referenceId = 307, .number = 308}, false,
            R"({"shopId":306,"referenceId":307,"number":308})", R"({"User":{"playerId":"p309"}})",
            Hook::None),
        Row<::API::TicketExchange, Kind::Session>(
            ::API::TicketExchangePost{.ticketId = 310, .detailId = 311, .number = 312}, false,
            R"({"ticketId":310,"detailId":311,"number":312})", R"({"User":{"playerId":"p313"}})", Hook::None),
        Row<::API::RecoveryItemRequest, Kind::Session>(
            ::API::RecoveryItemPost{.itemId = 314, .number = 315, .isEvent = 316}, false,
            R"({"itemId":314,"number":315,"isEvent":316})", R"({"User":{"playerId":"p317","stamina":318}})",
            Hook::None),
        Row<::API::UserPresentRequest, Kind::Session>(
            ::API::PresentPost{.kindIdList = {319, 320}, .orderBy = "s321"}, false,
            R"({"kindIdList":[319,320],"orderBy":"s321"})", R"({"User":{"playerId":"p322"}})", Hook::None),
        Row<::API::PresentReceiveRequesst, Kind::Session>(
            ::API::PresentReceivePost{.userPresentIdList = {323, 324}}, false,
            R"({"userPresentIdList":[323,324]})",
            R"({"User":{"playerId":"p327"},"Reward":[{"id":325,"assetId":326}]})", Hook::None),
        Row<::API::FriendRequest, Kind::Session>(
            ::API::FriendPost{}, false, R"({})",
            R"({"User":{"playerId":"p330"},"Friend":[{"playerId":"p328","trophyId1":329}]})", Hook::None),
        Row<::API::FriendSearchRequest, Kind::Session>(
            ::API::FriendSearchPost{.type = "s331", .value = "s332"}, false,
            R"({"type":"s331","value":"s332"})",
            R"({"User":{"playerId":"p335"},"Friend":[{"playerId":"p333","trophyId1":334}]})", Hook::None),
        Row<::API::FriendRequestRequest, Kind::Session>(
            ::API::FriendRequestPost{.targetPlayerIdList = {"s336", "s337"}}, false,
            R"({"targetPlayerIdList":["s336","s337"]})",
            R"({"User":{"playerId":"p340"},"Friend":[{"playerId":"p338","trophyId1":339}]})", Hook::None),
        Row<::API::FriendRequestCancelRequest, Kind::Session>(
            ::API::FriendRequestPost{.targetPlayerIdList = {"s341", "s342"}}, false,
            R"({"targetPlayerIdList":["s341","s342"]})",
            R"({"User":{"playerId":"p345"},"Friend":[{"playerId":"p343","trophyId1":344}]})", Hook::None),
        Row<::API::FriendRequestRejectRequest, Kind::Session>(
            ::API::FriendRequestPost{.targetPlayerIdList = {"s346", "s347"}}, false,
            R"({"targetPlayerIdList":["s346","s347"]})",
            R"({"User":{"playerId":"p350"},"Friend":[{"playerId":"p348","trophyId1":349}]})", Hook::None),
        Row<::API::FriendAcceptRequest, Kind::Session>(
            ::API::FriendRequestPost{.targetPlayerIdList = {"s351", "s352"}}, false,
            R"({"targetPlayerIdList":["s351","s352"]})",
            R"({"User":{"playerId":"p355"},"Friend":[{"playerId":"p353","trophyId1":354}]})", Hook::None),
        Row<::API::FriendReleaseRequest, Kind::Session>(
            ::API::FriendRequestPost{.targetPlayerIdList = {"s356", "s357"}}, false,
            R"({"targetPlayerIdList":["s356","s357"]})",
            R"({"User":{"playerId":"p360"},"Friend":[{"playerId":"p358","trophyId1":359}]})", Hook::None),
        Row<::API::FrienGiftRequest, Kind::Session>(
            ::API::FriendGiftPost{.targetPlayerIdList = {"s361", "s362"}, .giftIdList = {363, 364}}, false,
            R"({"targetPlayerIdList":["s361","s362"],"giftIdList":[363,364]})",
            R"({"User":{"playerId":"p367"},"Friend":[{"playerId":"p365","trophyId1":366}]})", Hook::None),
        Row<::API::FriendHistoryRequest, Kind::Session>(
            ::API::FriendHistoryPost{.friendActivityId = 368}, false, R"({"friendActivityId":368})",
            R"({"User":{"playerId":"p371"},"Friend":[{"playerId":"p369","trophyId1":370}]})", Hook::None),
    };
}

}  // namespace CatalogueTests
