/*
 * Checks the record of diamond movements kept in a player's JSON: what a row holds, how many rows
 * stay, and that the answers built by PlayerState leave them out. The tests start from a balance
 * made by Holding, change it through the Wallet functions and read the rows back, oldest first.
 * Balance and history live in the same JSON object, so each call builds on the ones before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "devserver/api/GameData.h"
#include "devserver/api/PlayerState.h"
#include "devserver/api/Wallet.h"

namespace {

using Json = Tools::Wallet::Json;
namespace Wallet = Tools::Wallet;

constexpr const char* T0 = "2026-03-01 12:00:00";
constexpr const char* T1 = "2026-03-01 12:05:00";

Json Holding(long long paid, long long free) {
    return {{"Currency", Json::array({{{"id", 1}, {"masterId", 1}, {"paid", paid}, {"free", free}}})}};
}

// Every change of diamonds is kept with its reason, as the paid and free parts it moved.
TEST(DiamondHistory, KeepsEachChangeWithItsReasonAndParts) {
    auto loaded = Tools::GameData::Load(CONTENT_MASTER);
    ASSERT_TRUE(loaded.Ok());
    Json user = Holding(100, 30);
    Wallet::AddDiamonds(user, 300, 10, T0);
    ASSERT_TRUE(Wallet::SpendDiamonds(user, 50, false, "プラチナガチャ", T1));
    ASSERT_TRUE(Wallet::SpendDiamonds(user, 20, true, "AP回復", T1));
    EXPECT_FALSE(Wallet::SpendDiamonds(user, 100000, false, "高すぎる", T1));
    ASSERT_TRUE(Wallet::Grant(user, loaded.Value(), 1, 1, 25, T1));
    // A grant of something else is no change of diamonds.
    Wallet::RecordDiamonds(user, "なし", 0, 0, T1);

    // From 100 paid and 30 free, the purchase gives 400/40. Spending 50 takes all 40 free and 10
    // paid, the paid-only 20 leaves 370/0, and the grant adds 25 free. The refused spend and the
    // record of 0/0 leave no row.
    const struct {
        const char* reason;
        long long paid, free;
        const char* at;
    } expected[] = {{"ダイヤ購入", 300, 10, T0},
                    {"プラチナガチャ", -10, -40, T1},
                    {"AP回復", -20, 0, T1},
                    {"報酬", 0, 25, T1}};
    const Json history = Wallet::DiamondHistory(user);
    ASSERT_EQ(history.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].reason);
        EXPECT_EQ(history[i]["reason"], expected[i].reason);
        EXPECT_EQ(history[i]["paid"], expected[i].paid);
        EXPECT_EQ(history[i]["free"], expected[i].free);
        EXPECT_EQ(history[i]["dateTime"], expected[i].at);
    }
    EXPECT_EQ(Wallet::PaidDiamonds(user), 370);
    EXPECT_EQ(Wallet::FreeDiamonds(user), 25);
}

TEST(DiamondHistory, KeepsTheNewestRowsAndStaysOutOfAnswers) {
    Json user = Holding(0, 0);
    // Five rows too many are written, numbered from 0, so rows 0 to 4 are dropped and number 5 is
    // the oldest left.
    for (std::size_t i = 0; i < Wallet::DIAMOND_HISTORY_LIMIT + 5; ++i)
        Wallet::AddFreeDiamonds(user, 1, "報酬" + std::to_string(i), T0);
    const Json history = Wallet::DiamondHistory(user);
    ASSERT_EQ(history.size(), Wallet::DIAMOND_HISTORY_LIMIT);
    EXPECT_EQ(history.front()["reason"], "報酬5");

    Tools::PlayerState states;
    Tools::DevPlayer player;
    player.playerId = "p";
    states.Of("p").user = user;
    // Both ways of building an answer are checked, the whole user and a set of changes.
    EXPECT_FALSE(states.WholeUser(player).contains(Tools::DIAMOND_HISTORY_MEMBER));
    EXPECT_FALSE(
        states.ChangedUser(player, {{"Currency", user["Currency"]}}).contains(Tools::DIAMOND_HISTORY_MEMBER));
}

}  // namespace
