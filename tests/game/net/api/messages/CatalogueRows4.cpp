#include "CatalogueTest.h"

namespace CatalogueTests {

std::vector<CatalogueRow> CatalogueRows4() {
    return {
        Row<::API::ShopBuy>(Kind::Session,
                            ::API::ShopBuyPost{.shopId = 306, .referenceId = 307, .number = 308}, false,
                            R"({"shopId":306,"referenceId":307,"number":308})",
                            R"({"User":{"playerId":"p309"}})", Hook::None),
        Row<::API::TicketExchange>(
            Kind::Session, ::API::TicketExchangePost{.ticketId = 310, .detailId = 311, .number = 312}, false,
            R"({"ticketId":310,"detailId":311,"number":312})", R"({"User":{"playerId":"p313"}})", Hook::None),
        Row<::API::RecoveryItemRequest>(Kind::Session,
                                        ::API::RecoveryItemPost{.itemId = 314, .number = 315, .isEvent = 316},
                                        false, R"({"itemId":314,"number":315,"isEvent":316})",
                                        R"({"User":{"playerId":"p317","stamina":318}})", Hook::None),
        Row<::API::UserPresentRequest>(
            Kind::Session, ::API::PresentPost{.kindIdList = {319, 320}, .orderBy = "s321"}, false,
            R"({"kindIdList":[319,320],"orderBy":"s321"})", R"({"User":{"playerId":"p322"}})", Hook::None),
        Row<::API::PresentReceiveRequesst>(
            Kind::Session, ::API::PresentReceivePost{.userPresentIdList = {323, 324}}, false,
            R"({"userPresentIdList":[323,324]})",
            R"({"User":{"playerId":"p327"},"Reward":[{"id":325,"assetId":326}]})", Hook::None),
        Row<::API::FriendRequest>(
            Kind::Session, ::API::FriendPost{}, false, R"({})",
            R"({"User":{"playerId":"p330"},"Friend":[{"playerId":"p328","trophyId1":329}]})", Hook::None),
        Row<::API::FriendSearchRequest>(
            Kind::Session, ::API::FriendSearchPost{.type = "s331", .value = "s332"}, false,
            R"({"type":"s331","value":"s332"})",
            R"({"User":{"playerId":"p335"},"Friend":[{"playerId":"p333","trophyId1":334}]})", Hook::None),
        Row<::API::FriendRequestRequest>(
            Kind::Session, ::API::FriendRequestPost{.targetPlayerIdList = {"s336", "s337"}}, false,
            R"({"targetPlayerIdList":["s336","s337"]})",
            R"({"User":{"playerId":"p340"},"Friend":[{"playerId":"p338","trophyId1":339}]})", Hook::None),
        Row<::API::FriendRequestCancelRequest>(
            Kind::Session, ::API::FriendRequestPost{.targetPlayerIdList = {"s341", "s342"}}, false,
            R"({"targetPlayerIdList":["s341","s342"]})",
            R"({"User":{"playerId":"p345"},"Friend":[{"playerId":"p343","trophyId1":344}]})", Hook::None),
        Row<::API::FriendRequestRejectRequest>(
            Kind::Session, ::API::FriendRequestPost{.targetPlayerIdList = {"s346", "s347"}}, false,
            R"({"targetPlayerIdList":["s346","s347"]})",
            R"({"User":{"playerId":"p350"},"Friend":[{"playerId":"p348","trophyId1":349}]})", Hook::None),
        Row<::API::FriendAcceptRequest>(
            Kind::Session, ::API::FriendRequestPost{.targetPlayerIdList = {"s351", "s352"}}, false,
            R"({"targetPlayerIdList":["s351","s352"]})",
            R"({"User":{"playerId":"p355"},"Friend":[{"playerId":"p353","trophyId1":354}]})", Hook::None),
        Row<::API::FriendReleaseRequest>(
            Kind::Session, ::API::FriendRequestPost{.targetPlayerIdList = {"s356", "s357"}}, false,
            R"({"targetPlayerIdList":["s356","s357"]})",
            R"({"User":{"playerId":"p360"},"Friend":[{"playerId":"p358","trophyId1":359}]})", Hook::None),
        Row<::API::FrienGiftRequest>(
            Kind::Session,
            ::API::FriendGiftPost{.targetPlayerIdList = {"s361", "s362"}, .giftIdList = {363, 364}}, false,
            R"({"targetPlayerIdList":["s361","s362"],"giftIdList":[363,364]})",
            R"({"User":{"playerId":"p367"},"Friend":[{"playerId":"p365","trophyId1":366}]})", Hook::None),
        Row<::API::FriendHistoryRequest>(
            Kind::Session, ::API::FriendHistoryPost{.friendActivityId = 368}, false,
            R"({"friendActivityId":368})",
            R"({"User":{"playerId":"p371"},"Friend":[{"playerId":"p369","trophyId1":370}]})", Hook::None),
    };
}

}  // namespace CatalogueTests
