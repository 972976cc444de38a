/*
 * Checks how gacha rows and their options are read from master tables, and how an option's
 * currency, balance and cost follow from the player's model. Each fixture test puts the rows it
 * needs under a table path and then asks the manager, partly through an instance and partly
 * through static calls. The player and the server clock are global state, set up before each of
 * those tests and reset after it. Ticket results depend on both, as a ticket counts only while it
 * is unexpired at the fixed server time and not deleted.
 */
#include "pages/gacha/GachaMasterManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MasterDataFixture.h"
#include "ServerClock.h"
#include "model/LocalData.h"
#include "pages/gacha/GachaStaticData.h"

namespace {

using Page::Gacha::CurrencyTypes;
using Page::Gacha::GachaMasterManager;
using Page::Gacha::GachaTypes;
using Detail = GachaMasterManager::DTOGachaDetail;

// Expiry cases below are chosen around this moment, so moving it changes which tickets count as
// live.
const Engine::DateTime NOW = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);

// Starts each test with an empty player at a fixed server time. Teardown resets both, because they
// are global and would otherwise leak into the next test.
class GachaMasterManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTest::SetServerNow(NOW);
        LocalData::User = std::make_shared<User>();
    }
    void TearDown() override {
        LocalData::Reset();
        ModelTest::ResetServerClock();
    }
    // Adds a ticket to the current player. Times are passed as text the way the model stores them;
    // an empty expiry means the ticket does not run out, and an empty deletion time means it was
    // not deleted. The same master id may be added repeatedly, each call being one more ticket.
    void HoldTicket(int masterId, std::string expiredAt, std::string deletedAt = {}) {
        auto ticket = std::make_shared<User::UserTicket>();
        ticket->masterId = masterId;
        ticket->expiredAt = std::move(expiredAt);
        ticket->deletedAt = std::move(deletedAt);
        LocalData::User->Ticket.push_back(ticket);
    }
    TestSupport::MasterDataFixture master;
};

std::vector<int> Ids(const std::vector<Detail>& details) {
    std::vector<int> ids;
    for (const auto& detail : details)
        ids.push_back(detail.id);
    return ids;
}

// Rows 2 and 4 share order 1 and must stay in table order, so the sort has to be stable. Order 0
// is an ordinary value and comes first, giving 5, 2, 4, 3, 1.
TEST_F(GachaMasterManagerTest, GachasByOrderKeepFileOrderOnTies) {
    master.Put<DTO::DTOGacha>("gacha", {{.id = 1, .ascOrder = 3},
                                        {.id = 2, .ascOrder = 1},
                                        {.id = 3, .ascOrder = 2},
                                        {.id = 4, .ascOrder = 1},
                                        {.id = 5, .ascOrder = 0}});
    const GachaMasterManager manager;
    std::vector<int> ids;
    for (const auto& row : manager.SortedGachaList())
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 4, 3, 1}));
}

// The type text of the gacha row picks the table that its options are read from. The tutorial kind
// has no table of its own here: gacha 4 reads "gacha/common/4", yet its options are still marked
// as tutorial ones.
TEST_F(GachaMasterManagerTest, OptionsComeFromTheTableOfTheKind) {
    master.Put<DTO::DTOGacha>("gacha", {{.id = 1, .type = "Beginner"},
                                        {.id = 2, .type = "Common"},
                                        {.id = 3, .type = "Step"},
                                        {.id = 4, .type = "Tutorial"},
                                        {.id = 5, .type = "Friend"},
                                        {.id = 6, .type = "common"}});
    master.Put<DTO::DTOGachaBeginner>("gacha/beginner/1",
                                      {{.id = 11, .times = 10, .price = 1500, .numberLimit = 1}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/2", {{.id = 22,
                                                        .description = "a",
                                                        .times = 1,
                                                        .bundleId = 2,
                                                        .specialBundleId = 9,
                                                        .isPaid = 1,
                                                        .price = 300,
                                                        .ticketId = 7,
                                                        .addGachaPoint = 3,
                                                        .isDaily = 1,
                                                        .numberLimit = 4},
                                                       {.id = 21}});
    master.Put<DTO::DTOGachaStep>("gacha/step/3", {{.id = 31, .price = 2000, .step = 2}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/4", {{.id = 41, .times = 10}});
    // This row must stay unread: the type text of gacha 6 is "common" in lower case, and the match
    // is case-sensitive.
    master.Put<DTO::DTOGachaCommon>("gacha/common/6", {{.id = 61}});
    master.Put<DTO::DTOGachaFriend>("gacha/friend/5", {{.id = 51,
                                                        .description = "f",
                                                        .times = 10,
                                                        .bundleId = 5,
                                                        .specialBundleId = 8,
                                                        .friendPoint = 200}});
    const GachaMasterManager manager;
    struct Case {
        int gachaId;
        std::vector<int> ids;
        GachaTypes type;
    };
    // Options keep their table order, so gacha 2 gives 22 before 21. A type that matches nothing
    // (6) and an unknown gacha id (99) both give an empty list rather than an error. The type
    // named in those two cases is not compared, since there is no option to look at.
    for (const Case& c : std::vector<Case>{{1, {11}, GachaTypes::BEGINNER},
                                           {2, {22, 21}, GachaTypes::COMMON},
                                           {3, {31}, GachaTypes::STEP},
                                           {4, {41}, GachaTypes::TUTORIAL},
                                           {5, {51}, GachaTypes::FRIEND},
                                           {6, {}, GachaTypes::BEGINNER},
                                           {99, {}, GachaTypes::BEGINNER}}) {
        SCOPED_TRACE(c.gachaId);
        const auto details = manager.GetGachaDetailListBy(c.gachaId);
        EXPECT_EQ(Ids(details), c.ids);
        for (const auto& detail : details) {
            EXPECT_EQ(detail.type, c.type);
            EXPECT_EQ(detail.parentGachaId, c.gachaId);
        }
    }
    // Comparing the whole option catches a field lost in copying. The parent gacha id and the type
    // are not in the table row; the manager fills them in.
    EXPECT_EQ(manager.GetGachaDetailListBy(2)[0], (Detail{.id = 22,
                                                          .description = "a",
                                                          .times = 1,
                                                          .bundleId = 2,
                                                          .specialBundleId = 9,
                                                          .isPaid = 1,
                                                          .price = 300,
                                                          .ticketId = 7,
                                                          .addGachaPoint = 3,
                                                          .isDaily = 1,
                                                          .numberLimit = 4,
                                                          .parentGachaId = 2,
                                                          .type = GachaTypes::COMMON}));
    EXPECT_EQ(manager.GetGachaDetailListBy(3)[0].step, 2);
    // A friend row has no price or ticket columns set here, so those fields must keep their
    // defaults while the friend point cost is carried over.
    EXPECT_EQ(manager.GetGachaDetailListBy(5)[0], (Detail{.id = 51,
                                                          .description = "f",
                                                          .times = 10,
                                                          .bundleId = 5,
                                                          .specialBundleId = 8,
                                                          .friendPoint = 200,
                                                          .parentGachaId = 5,
                                                          .type = GachaTypes::FRIEND}));
}

// Shows the order in which the currency is decided. The friend kind wins over everything else,
// then a ticket if one is held or the option takes nothing else, then paid diamonds if the option
// demands them, and otherwise both kinds of diamond.
TEST_F(GachaMasterManagerTest, CurrencyOfAnOption) {
    struct Case {
        const char* name;
        Detail detail;
        std::vector<std::pair<std::string, std::string>> tickets;  // expiry, deletion of tickets of master 7
        CurrencyTypes currency;
    };
    // Can be paid with either a ticket or diamonds, so the result depends only on whether a held
    // ticket is live. At 12:00 a ticket expiring at 12:30 counts, and one that expired at 11:59:59
    // falls back to diamonds.
    const Detail both{.price = 300, .ticketId = 7, .type = GachaTypes::COMMON};
    for (const Case& c : std::vector<Case>{
             {"friend whatever it says",
              {.isPaid = 1, .price = 5, .ticketId = 7, .type = GachaTypes::FRIEND},
              {{"2026-03-11 00:00:00", ""}},
              CurrencyTypes::FRIEND_POINT},
             {"ticket-only without tickets", {.price = 0, .ticketId = 7}, {}, CurrencyTypes::TICKET},
             {"held ticket before diamonds", both, {{"2026-03-10 12:30:00", ""}}, CurrencyTypes::TICKET},
             {"held ticket without expiry", both, {{"", ""}}, CurrencyTypes::TICKET},
             {"expired ticket", both, {{"2026-03-10 11:59:59", ""}}, CurrencyTypes::BOTH_DIA},
             {"deleted ticket",
              both,
              {{"2026-03-11 00:00:00", "2026-03-09 00:00:00"}},
              CurrencyTypes::BOTH_DIA},
             {"paid only", {.isPaid = 1, .price = 3000}, {}, CurrencyTypes::PAID_DIA},
             {"paid only with a ticket",
              {.isPaid = 1, .price = 3000, .ticketId = 7},
              {{"", ""}},
              CurrencyTypes::TICKET},
             {"both", {.price = 300}, {}, CurrencyTypes::BOTH_DIA},
         }) {
        SCOPED_TRACE(c.name);
        // The player is shared by the whole loop, so tickets left from an earlier case would
        // change the currency of a later one.
        LocalData::User->Ticket.clear();
        for (const auto& [expiry, deletion] : c.tickets)
            HoldTicket(7, expiry, deletion);
        EXPECT_EQ(GachaMasterManager::GetConsumingCurrencyTypeBy(c.detail), c.currency);
    }
    // Ticket-only needs both a price of zero or less and a ticket id. With neither a price nor a
    // ticket id the answer is no.
    EXPECT_TRUE(GachaMasterManager::IsTicketOnlyGachaDetail({.price = 0, .ticketId = 1}));
    EXPECT_TRUE(GachaMasterManager::IsTicketOnlyGachaDetail({.price = -1, .ticketId = 1}));
    EXPECT_FALSE(GachaMasterManager::IsTicketOnlyGachaDetail({.price = 1, .ticketId = 1}));
    EXPECT_FALSE(GachaMasterManager::IsTicketOnlyGachaDetail({.price = 0, .ticketId = 0}));
}

TEST_F(GachaMasterManagerTest, BalanceCostAndAssetByCurrency) {
    LocalData::User->SetPaidDiamond(2500);
    LocalData::User->SetFreeDiamond(5000);
    LocalData::User->friend_ = 640;
    HoldTicket(7, "2026-03-11 00:00:00");
    HoldTicket(7, "2026-03-11 00:00:00");
    // Already expired on the fixed date, so it must be left out of the balance: three tickets are
    // held and two count.
    HoldTicket(7, "2026-03-01 00:00:00");
    const Detail detail{.times = 10, .price = 3000, .ticketId = 7, .friendPoint = 200};
    struct Case {
        CurrencyTypes currency;
        int balance, cost, asset;
    };
    // Both-diamond balance is the sum, 2500 + 5000 = 7500, while paid counts 2500 alone. A ticket
    // draw costs one ticket per pull, so 10 pulls cost 10 whatever the price says. The two diamond
    // currencies share asset id 1.
    for (const Case& c : std::vector<Case>{{CurrencyTypes::PAID_DIA, 2500, 3000, 1},
                                           {CurrencyTypes::BOTH_DIA, 7500, 3000, 1},
                                           {CurrencyTypes::FRIEND_POINT, 640, 200, 3},
                                           {CurrencyTypes::TICKET, 2, 10, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.currency));
        EXPECT_EQ(GachaMasterManager::BalanceOf(*LocalData::User, c.currency, detail), c.balance);
        EXPECT_EQ(GachaMasterManager::CostOf(c.currency, detail), c.cost);
        EXPECT_EQ(GachaMasterManager::ConsumeAssetIdOf(c.currency), c.asset);
    }
}

// The highest step is neither the last row nor unique, so the whole table has to be searched. Odds
// rows come back in table order, with id 5 ahead of id 4.
TEST_F(GachaMasterManagerTest, HighestStepAndOddsTables) {
    master.Put<DTO::DTOGachaStep>(
        "gacha/step/3",
        {{.id = 1, .step = 1}, {.id = 2, .step = 3}, {.id = 3, .step = 2}, {.id = 4, .step = 3}});
    EXPECT_EQ(GachaMasterManager::GetMaxStepNumBy(3), 3);
    master.Put<DTO::DTOGachaOddsRarity>(
        "gacha/odds/rarity/2", {{.id = 1, .rarity = 3, .rate = 3.0f}, {.id = 2, .rarity = 1, .rate = 97.0f}});
    master.Put<DTO::DTOGachaOddsReward>("gacha/odds/reward/2",
                                        {{.id = 5, .rarity = 3}, {.id = 4, .rarity = 1}});
    EXPECT_EQ(GachaMasterManager::GetGachaOddsRarity(2).size(), 2u);
    ASSERT_EQ(GachaMasterManager::GetGachaOddsReward(2).size(), 2u);
    EXPECT_EQ(GachaMasterManager::GetGachaOddsReward(2)[0].id, 5);
    // Gacha id 0 must be answered without touching the tables. An empty list alone would not prove
    // that, so the load count is compared as well.
    const int before = master.TotalLoads();
    EXPECT_TRUE(GachaMasterManager::GetGachaOddsReward(0).empty());
    EXPECT_TRUE(GachaMasterManager::GetGachaOddsRarity(0).empty());
    EXPECT_EQ(master.TotalLoads(), before);
}

// The id is appended as plain decimal, without padding or an upper bound on its digits.
TEST(GachaStaticData, PicturePathsByGachaId) {
    EXPECT_EQ(Page::Gacha::GachaStaticData::GetGachaLogoAssetBundlePath(12),
              "partial/textures/page/gacha/gacha_logo_12");
    EXPECT_EQ(Page::Gacha::GachaStaticData::GetGachaImageAssetBundlePath(3),
              "partial/textures/page/gacha/gacha_kv_3");
    EXPECT_EQ(Page::Gacha::GachaStaticData::GetGachaBackgroundAssetBundlePath(1000),
              "partial/textures/page/gacha/gacha_bg_1000");
}

}  // namespace
