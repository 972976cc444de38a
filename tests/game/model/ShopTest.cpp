/*
 * Checks the shop: which items are on sale, how assets are named, which concierge line is drawn,
 * when ticket shops are open and how purchases count against limits. Each test fills the master
 * tables it needs, and the fixture provides a fixed server time and an empty current user. Static
 * shop methods work from the tables and, for tickets, from LocalData::User, while purchase counts
 * and held items are asked of a User read from JSON. Changing the clock within a test moves it
 * across a sale end or the daily reset.
 */
#include "model/Shop.h"

#include <gtest/gtest.h>

#include "Base/Random.h"
#include "MasterDataFixture.h"
#include "ReadUser.h"
#include "ServerClock.h"
#include "masterdata/records/DTOEventItem.h"
#include "masterdata/records/DTOExchangeTicket.h"
#include "masterdata/records/DTOPoint.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"
#include "model/Point.h"
#include "net/api/GameDateTime.h"

namespace {

const Engine::DateTime NOON = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);

// The user, the random source and the clocks are process-wide, so TearDown puts back all three,
// even after a failed assertion.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTest::SetServerNow(NOON);
        LocalData::User = std::make_shared<User>();
    }
    void TearDown() override {
        LocalData::Reset();
        Engine::Random::Reset();
        ModelTest::ResetServerClock();
    }
    TestSupport::MasterDataFixture master;
};

// Items sort by ascOrder and then by id, hence 6, 7, 3, 9, 5. Both ends of the term are inclusive:
// item 7 starts and ends at this very second and is sold, item 8 ended one second ago and item 10
// starts in one second. A missing end, as with item 6, leaves the sale open.
TEST_F(ShopTest, ItemsOnSaleInDisplayOrderAndTerm) {
    master.Put<DTO::DTOShopItem>(
        "shop/item",
        {{.id = 5, .ascOrder = 2},
         {.id = 9, .ascOrder = 1},
         {.id = 3, .ascOrder = 1},
         {.id = 6, .ascOrder = 0, .startAt = "2026-03-10 12:00:00"},
         {.id = 7, .ascOrder = 0, .startAt = "2026-03-10 12:00:00", .endAt = "2026-03-10 12:00:00"},
         {.id = 8, .ascOrder = 0, .startAt = "2026-03-09 00:00:00", .endAt = "2026-03-10 11:59:59"},
         {.id = 10, .ascOrder = 0, .startAt = "2026-03-10 12:00:01", .endAt = "2026-03-11 00:00:00"}});
    Logic::Shop shop;
    std::vector<int> ids;
    for (const auto& item : shop.GetShopItem())
        ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<int>{6, 7, 3, 9, 5}));
    EXPECT_EQ(shop.GetShopItemById(9).ascOrder, 1);
    EXPECT_EQ(shop.GetShopItemById(99).id, 0);
}

// Rows 2 to 5 and 7 name the same point as row 1 but each adds one trait: a limit, a daily flag, a
// paid flag, a start time or a second asset. That trait alone keeps them off the AP list. Row 5
// has already started, so it is left out for having a start time and not for being off sale.
TEST_F(ShopTest, RecoveryAndCapacityItems) {
    constexpr int POINT = 3;
    master.Put<DTO::DTOShopItem>(
        "shop/item", {{.id = 1, .assetId1 = POINT, .referenceId1 = 301, .assetNumber1 = 10},
                      {.id = 2, .assetId1 = POINT, .referenceId1 = 301, .upperLimit = 1},
                      {.id = 3, .assetId1 = POINT, .referenceId1 = 301, .isDaily = 1},
                      {.id = 4, .assetId1 = POINT, .referenceId1 = 301, .isPaid = 1},
                      {.id = 5, .assetId1 = POINT, .referenceId1 = 301, .startAt = "2026-01-01 00:00:00"},
                      {.id = 6, .assetId1 = POINT, .referenceId1 = 302},
                      {.id = 7, .assetId1 = POINT, .referenceId1 = 301, .referenceId2 = 4},
                      {.id = 8, .assetId1 = POINT, .referenceId1 = 303, .assetNumber1 = 10},
                      {.id = 9, .assetId1 = POINT, .referenceId1 = 303, .assetNumber1 = 5},
                      {.id = 10, .assetId1 = POINT, .referenceId1 = 303, .assetNumber1 = 5}});
    ASSERT_EQ(Logic::Shop::GetApItemList().size(), 1u);
    EXPECT_EQ(Logic::Shop::GetApItemList()[0].id, 1);
    ASSERT_EQ(Logic::Shop::GetBpItemList().size(), 1u);
    EXPECT_EQ(Logic::Shop::GetBpItemList()[0].id, 6);
    EXPECT_EQ(Logic::Shop::GetCardPossessionLimitExtendItem().id, 10) << "the smaller amount, the later row";
}

// Kind 4 reads the item table, 13 the event item table and 3 the point table. Id 5 exists in two
// of them under different names, so a mix-up would show.
TEST_F(ShopTest, AssetsAreNamedFromTheirKindsTable) {
    master.Put<DTO::DTOItem>("item", {{.id = 5, .name = "ケーキ"}});
    master.Put<DTO::DTOPoint>("point", {{.id = 301, .name = "AP", .upperLimit = 99}});
    master.Put<DTO::DTOEventItem>("event/item", {{.id = 5, .name = "花"}});
    master.Put<DTO::DTOShopItem>("shop/item", {{.id = 1,
                                                .assetId1 = 4,
                                                .referenceId1 = 5,
                                                .assetNumber1 = 2,
                                                .assetId3 = 13,
                                                .referenceId3 = 5,
                                                .assetNumber3 = 1,
                                                .thumbnail = "set"}});
    Logic::Shop shop;
    // The argument carries just an id; assets and thumbnail come from the table row with that id.
    // Slot 2 is unset and skipped, which leaves two assets and moves slot 3 to index 1.
    auto assets = shop.GetAssetsByItemId(DTO::DTOShopItem{.id = 1});
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].name, Engine::OptionalText("ケーキ"));
    EXPECT_EQ(assets[0].number, 2);
    EXPECT_EQ(assets[1].name, Engine::OptionalText("花"));
    EXPECT_EQ(assets[1].thumbnail, Engine::OptionalText("set"));
    EXPECT_EQ(Logic::Shop::GetAsset(3, 301, 1, "").name, Engine::OptionalText("AP"));
    // Kind 2 is not resolved here: the result is wholly empty, and even the thumbnail that was
    // passed in is dropped.
    auto card = Logic::Shop::GetAsset(2, 120001, 1, "x");
    EXPECT_EQ(card.assetId, 0);
    EXPECT_FALSE(card.name);
    EXPECT_FALSE(card.thumbnail);

    Logic::Point point{.pointId = 301};
    EXPECT_EQ(point.UpperLimit(), 99);
    Logic::Item item{.itemId = 5};
    EXPECT_EQ(item.Master().name, "ケーキ");
    EXPECT_EQ(Logic::Item{.itemId = 6}.UpperLimit(), 0);
}

// Fixing the random source at its two extremes reaches the last and the first candidate. Row 2
// belongs to the same character but to another kind, so the draw is between 1 and 3.
TEST_F(ShopTest, ConciergeLines) {
    master.Put<DTO::DTOCharaConciergeShop>("chara/concierge/shop", {{.id = 1, .kind = 1, .charaId = 3},
                                                                    {.id = 2, .kind = 2, .charaId = 3},
                                                                    {.id = 3, .kind = 1, .charaId = 3}});
    Engine::Random::SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(Logic::Shop::GetConciergeRandom(3, 1).id, 3);
    Engine::Random::SetSource([] { return 0u; });
    EXPECT_EQ(Logic::Shop::GetConciergeRandom(3, 1).id, 1);
    // With no candidates the draw yields a default row, so the empty range must not be indexed.
    EXPECT_EQ(Logic::Shop::GetConciergeRandom(4, 1).id, 0);
    EXPECT_EQ(Logic::Shop::GetConciergeById(2).kind, 2);
}

// Shop 1 closed the evening before, and shop 2 opens at exactly the current second. Exchanging
// takes an open shop and a ticket of that same shop.
TEST_F(ShopTest, ExchangeTicketShops) {
    master.Put<DTO::DTOExchangeTicket>(
        "exchange/ticket", {{.id = 1, .startAt = "2026-03-01 00:00:00", .endAt = "2026-03-09 23:59:59"},
                            {.id = 2, .startAt = "2026-03-10 12:00:00", .endAt = "2026-03-20 00:00:00"}});
    EXPECT_TRUE(Logic::Shop::ExistsOpenSelectTicketShop());
    EXPECT_FALSE(Logic::Shop::ExistsCanExchangeSelectTicket());
    // The three tickets belong to the closed shop, so they do not help.
    LocalData::User = ModelTest::Read(R"({"Exchange": {"Ticket": [{"masterId": 1, "number": 3},
                                                                 {"masterId": 2, "number": 0}]}})");
    EXPECT_FALSE(Logic::Shop::ExistsCanExchangeSelectTicket()) << "the open shop's ticket is used up";
    // The row is changed in place, and the next call must see it, so the answer may not be cached.
    LocalData::User->Exchange->Ticket[1]->number = 1;
    EXPECT_TRUE(Logic::Shop::ExistsCanExchangeSelectTicket());
    // One second past the end closes the shop, although the user still holds a ticket.
    ModelTest::SetServerNow(*Engine::DateTime::TryCreate(2026, 3, 20, 0, 0, 1));
    EXPECT_FALSE(Logic::Shop::ExistsOpenSelectTicketShop());
    EXPECT_FALSE(Logic::Shop::ExistsCanExchangeSelectTicket());
}

// The day turns at 05:00. A purchase on the 9th at 06:00 falls in the day that lasts until the
// 10th at 05:00, so it counts at 04:59:59 and has lapsed one second later. Item 2 is not daily and
// keeps its count of 3.
TEST_F(ShopTest, BoughtCountsLapseAtTheDailyReset) {
    master.Put<DTO::DTOShopItem>("shop/item",
                                 {{.id = 1, .upperLimit = 3, .isDaily = 1}, {.id = 2, .upperLimit = 3}});
    ModelTest::SetServerNow(*Engine::DateTime::TryCreate(2026, 3, 10, 4, 59, 59));
    auto user =
        ModelTest::Read(R"({"Shop": [{"referenceId": 1, "quantity": 3, "updatedAt": "2026-03-09 06:00:00"},
                                             {"referenceId": 2, "quantity": 3, "updatedAt": "2026-03-09 06:00:00"}]})");
    const auto daily = DTO::DTOShopItem{.id = 1, .upperLimit = 3, .isDaily = 1};
    const auto plain = DTO::DTOShopItem{.id = 2, .upperLimit = 3};
    EXPECT_EQ(user->GetShopItemQuantityById(1), 3) << "yesterday after 05:00 still counts before 05:00";
    EXPECT_TRUE(user->IsOverShopItemPurchaseLimit(daily));
    ModelTest::SetServerNow(*Engine::DateTime::TryCreate(2026, 3, 10, 5, 0, 0));
    EXPECT_EQ(user->GetShopItemQuantityById(1), 0);
    EXPECT_FALSE(user->IsOverShopItemPurchaseLimit(daily)) << "the shop shows 0 bought: it may sell again";
    EXPECT_EQ(user->GetShopItemQuantityById(2), 3);
    EXPECT_TRUE(user->IsOverShopItemPurchaseLimit(plain));
    // An upperLimit of 0 means unlimited, so the 3 already bought do not block it.
    EXPECT_FALSE(user->IsOverShopItemPurchaseLimit(DTO::DTOShopItem{.id = 2})) << "no limit";
    // An unknown id gives an empty record that is not added to the user's list, so asking leaves
    // the saved data unchanged.
    EXPECT_EQ(user->GetShopById(7)->referenceId, 0);
    EXPECT_EQ(user->Shop.size(), 2u);
    EXPECT_EQ(std::make_shared<User>()->GetShopItemQuantityById(1), 0);
}

// Event id 0 acts as a wildcard and returns the first row with the item id, here that of event 4
// and not the row without an event. Another event id has to match exactly; event 5 has no row and
// gives an empty item.
TEST_F(ShopTest, ItemsByIdAndEvent) {
    auto user = ModelTest::Read(R"({"Item": [{"masterId": 7, "eventId": 4, "number": 1},
                                             {"masterId": 7, "number": 5}]})");
    EXPECT_EQ(user->GetItemById(7, 0)->eventId, 4) << "the first row whatever its event";
    EXPECT_EQ(user->GetItemById(7, 4)->number, 1);
    EXPECT_EQ(user->GetItemById(7, 5)->masterId, 0);
    // The returned pointer is the user's own row, so a change made through it changes the user.
    EXPECT_EQ(user->GetItemById(7, 0), user->Item[0]) << "held";
}

}  // namespace
