/*
 * Checks the arithmetic of the Wallet functions on a player's JSON: stamina that regains with
 * time, stock above the maximum, levelling up, diamonds, items and tickets. Times are passed in as
 * text, so no test depends on the real clock. The game tables are loaded once and shared, while
 * each test changes its own user.
 */
#include <gtest/gtest.h>

#include <string>

#include "devserver/api/GameData.h"
#include "devserver/api/Wallet.h"

namespace {

using Json = Tools::Wallet::Json;
using Tools::Wallet::Stamina;

// The dev content's tables: level 1 holds 62 AP and 5 BP; AP regains one point per 3 minutes,
// BP one per 20.
class WalletTest : public ::testing::Test {
protected:
    // Loading the tables once is enough for the suite; `user` is an ordinary member and starts
    // afresh for each test.
    static void SetUpTestSuite() {
        auto loaded = Tools::GameData::Load(CONTENT_MASTER);
        ASSERT_TRUE(loaded.Ok());
        data = new Tools::GameData(std::move(loaded).Value());
    }
    static void TearDownTestSuite() {
        delete data;
        data = nullptr;
    }

    static Tools::GameData* data;
    // An empty recovery time stands for full stamina: with no stock either, the first test reads
    // the full 62 AP from this state.
    Json user = {{"experience", 0},
                 {"actionStock", 0},
                 {"actionRecoveryAt", ""},
                 {"battleStock", 0},
                 {"battleRecoveryAt", ""},
                 {"Currency", Json::array({{{"id", 1}, {"masterId", 1}, {"paid", 0}, {"free", 0}}})}};
};
Tools::GameData* WalletTest::data = nullptr;

constexpr const char* T0 = "2026-03-01 12:00:00";

TEST_F(WalletTest, StaminaRegainsOnePointPerIntervalOnTheClockAndKeepsItsProgress) {
    ASSERT_EQ(Tools::Wallet::StaminaAt(user, *data, Stamina::Action, T0), 62);
    ASSERT_TRUE(Tools::Wallet::SpendStamina(user, *data, Stamina::Action, 7, T0));
    // What is stored is the moment stamina will be full again, not a count: 7 missing points at 3
    // minutes each put it 21 minutes after 12:00.
    EXPECT_EQ(user["actionRecoveryAt"], "2026-03-01 12:21:00");
    struct Case {
        const char* at;
        int ap;
    };
    // The missing points are the time left divided by the interval, rounded up. At 12:02:59 there
    // are 18:01 minutes left, still 7 points, so 55; at 12:03:00 exactly 18 minutes are left, 6
    // points, so 56. Once the full moment has passed the value stays at 62.
    const Case cases[] = {
        {"2026-03-01 12:00:00", 55}, {"2026-03-01 12:02:59", 55}, {"2026-03-01 12:03:00", 56},
        {"2026-03-01 12:20:59", 61}, {"2026-03-01 12:21:00", 62}, {"2026-03-02 00:00:00", 62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(Tools::Wallet::StaminaAt(user, *data, Stamina::Action, c.at), c.ap);
    }
    // Spending again half-way through a point moves the full moment on by whole intervals.
    ASSERT_TRUE(Tools::Wallet::SpendStamina(user, *data, Stamina::Action, 2, "2026-03-01 12:01:30"));
    // Two more points add 6 minutes to 12:21. At 12:01:30 that leaves 25:30 minutes, or 8.5
    // intervals, counted as 9 missing points: 62 - 9 = 53. The half interval already waited is not
    // lost.
    EXPECT_EQ(user["actionRecoveryAt"], "2026-03-01 12:27:00");
    EXPECT_EQ(Tools::Wallet::StaminaAt(user, *data, Stamina::Action, "2026-03-01 12:01:30"), 53);
    // More than is held is refused and changes nothing.
    const Json before = user;
    EXPECT_FALSE(Tools::Wallet::SpendStamina(user, *data, Stamina::Action, 54, "2026-03-01 12:01:30"));
    EXPECT_EQ(user, before);
    // BP runs on its own clock.
    EXPECT_EQ(Tools::Wallet::StaminaAt(user, *data, Stamina::Battle, T0), 5);
    ASSERT_TRUE(Tools::Wallet::SpendStamina(user, *data, Stamina::Battle, 1, T0));
    EXPECT_EQ(user["battleRecoveryAt"], "2026-03-01 12:20:00");
}

TEST_F(WalletTest, RegainedPointsOverTheMaximumAreStockThatIsSpentFirst) {
    ASSERT_TRUE(Tools::Wallet::SpendStamina(user, *data, Stamina::Action, 10, T0));
    // From 52, ten of the 30 points fill up to 62 and the other 20 become stock.
    Tools::Wallet::AddStamina(user, *data, Stamina::Action, 30, T0);
    EXPECT_EQ(user["actionStock"], 20);
    EXPECT_EQ(Tools::Wallet::StaminaAt(user, *data, Stamina::Action, T0), 82);
    // The 20 in stock go first and the remaining 5 come from the regaining part, which is full
    // again 15 minutes later.
    ASSERT_TRUE(Tools::Wallet::SpendStamina(user, *data, Stamina::Action, 25, T0));
    EXPECT_EQ(user["actionStock"], 0);
    EXPECT_EQ(Tools::Wallet::StaminaAt(user, *data, Stamina::Action, T0), 57);
    EXPECT_EQ(Tools::Wallet::StaminaAt(user, *data, Stamina::Action, "2026-03-01 12:15:00"), 62);
}

TEST_F(WalletTest, ExperienceThatReachesAHigherLevelFillsApAndKeepsTheStock) {
    // Levels 1, 2, 3 begin at 0, 100 and 300 experience and hold 62, 64 and 66 AP.
    ASSERT_TRUE(Tools::Wallet::SpendStamina(user, *data, Stamina::Action, 40, T0));
    ASSERT_TRUE(Tools::Wallet::SpendStamina(user, *data, Stamina::Battle, 3, T0));
    user["actionStock"] = 5;
    struct Case {
        int experience;
        bool levelled;
        int ap;
    };
    // The rows build on each other, as `user` is not reset. It starts with 62 - 40 = 22 AP and a
    // stock of 5, which each expected value names separately.
    const Case cases[] = {
        {99, false, 22 + 5},
        {100, true, 64 + 5},
        // Two levels at once fill once, to the higher maximum.
        {1000, true, 70 + 5},
        {1001, false, 70 + 5},
    };
    const std::string later = "2026-03-01 12:00:00";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.experience);
        // AddExperience takes an increase, so the totals in the table turn into steps of 99, 1,
        // 900 and 1.
        const int gained = c.experience - user["experience"].get<int>();
        EXPECT_EQ(Tools::Wallet::AddExperience(user, *data, gained, later), c.levelled);
        EXPECT_EQ(user["experience"], c.experience);
        EXPECT_EQ(Tools::Wallet::StaminaAt(user, *data, Stamina::Action, later), c.ap);
    }
    // BP is left to its clock.
    EXPECT_EQ(user["battleRecoveryAt"], "2026-03-01 13:00:00");
}

TEST_F(WalletTest, DiamondsAreSpentFreeBeforePaid) {
    struct Case {
        long long paid;
        long long free;
        long long cost;
        bool paidOnly;
        bool spent;
        long long paidAfter;
        long long freeAfter;
    };
    // A cost of 80 against 100/50 takes 50 free and 30 paid, leaving 70/0, but with paidOnly it
    // takes 80 paid and keeps the free ones. A cost that cannot be met changes nothing: 151
    // exceeds the total of 150, and 500 free do not help a paid-only cost of 20.
    const Case cases[] = {
        {100, 50, 30, false, true, 100, 20}, {100, 50, 80, false, true, 70, 0},
        {100, 50, 150, false, true, 0, 0},   {100, 50, 151, false, false, 100, 50},
        {100, 50, 80, true, true, 20, 50},   {10, 500, 20, true, false, 10, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.paid << "/" << c.free << " cost " << c.cost << " paidOnly " << c.paidOnly);
        user["Currency"][0]["paid"] = c.paid;
        user["Currency"][0]["free"] = c.free;
        EXPECT_EQ(Tools::Wallet::SpendDiamonds(user, c.cost, c.paidOnly), c.spent);
        EXPECT_EQ(Tools::Wallet::PaidDiamonds(user), c.paidAfter);
        EXPECT_EQ(Tools::Wallet::FreeDiamonds(user), c.freeAfter);
    }
}

TEST_F(WalletTest, ItemsStayWithinZeroAndTheirUpperLimitAndTicketsExpiringFirstAreUsedFirst) {
    // Item 1 holds at most 99.
    EXPECT_TRUE(Tools::Wallet::AddItems(user, *data, 1, 90));
    // Going past a limit refuses the whole change instead of clipping it: 90 + 10 exceeds 99, 90 -
    // 91 falls below zero, and 999999 is no known item. The count stays at 90.
    EXPECT_FALSE(Tools::Wallet::AddItems(user, *data, 1, 10));
    EXPECT_FALSE(Tools::Wallet::AddItems(user, *data, 1, -91));
    EXPECT_FALSE(Tools::Wallet::AddItems(user, *data, 999999, 1));
    EXPECT_EQ(Tools::Wallet::ItemCount(user, 1), 90);

    user["Ticket"] = Json::array({
        {{"id", 1}, {"masterId", 1}, {"expiredAt", ""}, {"deletedAt", ""}},
        {{"id", 2}, {"masterId", 1}, {"expiredAt", "2026-03-05 00:00:00"}, {"deletedAt", ""}},
        {{"id", 3}, {"masterId", 1}, {"expiredAt", "2026-02-01 00:00:00"}, {"deletedAt", ""}},
        {{"id", 4}, {"masterId", 2}, {"expiredAt", ""}, {"deletedAt", ""}},
    });
    // Ticket 3 expired before T0 and ticket 4 has another masterId, which leaves tickets 1 and 2.
    EXPECT_EQ(Tools::Wallet::TicketCount(user, 1, T0), 2);
    auto used = Tools::Wallet::UseTicket(user, 1, T0);
    ASSERT_TRUE(used);
    // Ticket 2 has an expiry date and is used before ticket 1, which has none. Using a ticket
    // marks it with deletedAt, so the next call finds ticket 1 and the one after that nothing.
    EXPECT_EQ((*used)["id"], 2);
    EXPECT_EQ((*used)["deletedAt"], T0);
    EXPECT_EQ((Tools::Wallet::UseTicket(user, 1, T0).value_or(Json())["id"]), 1);
    EXPECT_FALSE(Tools::Wallet::UseTicket(user, 1, T0));
    EXPECT_EQ(Tools::Wallet::TicketCount(user, 2, T0), 1);
}

}  // namespace
