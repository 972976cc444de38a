/*
 * Tests the rules that decide what the gacha pages show: which gachas are offered, and the texts
 * for terms, limits, steps, odds and ticket time. Only the offer rule needs a player, a server
 * clock and master tables, which its fixture provides. The remaining tests call static functions
 * with plain values, so they need no page and can run in any order. Many cases sit right at a
 * boundary, where a change of one second or one rounding step would show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MasterDataFixture.h"
#include "ServerClock.h"
#include "model/LocalData.h"
#include "pages/gacha/GachaExecuteButton.h"
#include "pages/gacha/GachaMasterManager.h"
#include "pages/gacha/GachaTopScene.h"

namespace {

using Page::Gacha::GachaExecuteButton;
using Page::Gacha::GachaMasterManager;
using Page::Gacha::GachaTopScene;

// Leaves the server clock to the test, which sets it for each case; teardown still resets it along
// with the player.
class GachaShownRuleTest : public ::testing::Test {
protected:
    void SetUp() override { LocalData::User = std::make_shared<User>(); }
    void TearDown() override {
        LocalData::Reset();
        ModelTest::ResetServerClock();
    }
    TestSupport::MasterDataFixture master;
};

// Each gacha stands for one rule: the beginner term, a dated term, the tutorial, unreadable dates,
// ticket-only options, no options at all, and friend points. Gacha 6 has an empty option table and
// so appears in none of the expected lists.
TEST_F(GachaShownRuleTest, WhichGachasAreOffered) {
    master.Put<DTO::DTOGacha>(
        "gacha",
        {{.id = 1, .type = "Beginner"},
         {.id = 2, .type = "Common", .startAt = "2024-04-01 00:00:00", .endAt = "2024-04-30 23:59:59"},
         {.id = 3, .type = "Tutorial"},
         {.id = 4, .type = "Common", .startAt = "soon", .endAt = "later"},
         {.id = 5, .type = "Common"},
         {.id = 6, .type = "Common"},
         {.id = 7, .type = "Friend"}});
    master.Put<DTO::DTOGachaBeginner>("gacha/beginner/1", {{.id = 1, .price = 1500}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/2", {{.id = 1, .price = 300}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/3", {{.id = 1}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/4", {{.id = 1, .price = 300}});
    // Only ticket-only options.
    master.Put<DTO::DTOGachaCommon>("gacha/common/5", {{.id = 1, .price = 0, .ticketId = 9}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/6", {});
    master.Put<DTO::DTOGachaFriend>("gacha/friend/7", {{.id = 1, .friendPoint = 200}});
    struct Case {
        const char* name;
        std::string now;
        std::string tutorialAt;
        std::vector<std::string> tickets;  // expiries of tickets of master 9
        std::vector<int> shown;
    };
    // An empty tutorial end means the player is still in the tutorial. The beginner gacha runs
    // seven days from that end, the last second included: 1 April 12:00:00 to 8 April 12:00:00. An
    // unreadable end counts as being out of the tutorial but closes the beginner gacha. Unreadable
    // term bounds do the opposite and leave gacha 4 open.
    for (const Case& c : std::vector<Case>{
             {"in the tutorial only its gacha", "2024-04-02 12:00:00", "", {}, {3}},
             {"the beginner's last second", "2024-04-08 12:00:00", "2024-04-01 12:00:00", {}, {1, 2, 4, 7}},
             {"a second later", "2024-04-08 12:00:01", "2024-04-01 12:00:00", {}, {2, 4, 7}},
             {"an unreadable tutorial end", "2024-04-02 12:00:00", "someday", {}, {2, 4, 7}},
             {"out of term; unreadable bounds do not limit",
              "2024-05-01 00:00:00",
              "2024-04-01 12:00:00",
              {},
              {4, 7}},
             {"a live ticket brings its gacha",
              "2024-05-01 00:00:00",
              "2024-04-01 12:00:00",
              {"2024-05-01 00:00:01"},
              {4, 5, 7}},
             {"an expired one does not",
              "2024-05-01 00:00:00",
              "2024-04-01 12:00:00",
              {"2024-04-30 23:59:59"},
              {4, 7}},
         }) {
        SCOPED_TRACE(c.name);
        ModelTest::SetServerNow(*Engine::DateTime::TryParse(c.now));
        LocalData::User->tutorialAt = c.tutorialAt;
        // Player and tables are shared by the cases, so tickets must be removed before each one or
        // gacha 5 would stay on offer.
        LocalData::User->Ticket.clear();
        for (const auto& expiry : c.tickets) {
            auto ticket = std::make_shared<User::UserTicket>();
            ticket->masterId = 9;
            ticket->expiredAt = expiry;
            LocalData::User->Ticket.push_back(ticket);
        }
        const GachaMasterManager manager;
        std::vector<int> shown;
        for (const auto& gacha : manager.SortedGachaList())
            if (GachaTopScene::IsDisplayingGacha(manager, gacha.id)) shown.push_back(gacha.id);
        EXPECT_EQ(shown, c.shown);
        // An id that is not in the table is simply not shown, whatever the time or the player.
        EXPECT_FALSE(GachaTopScene::IsDisplayingGacha(manager, 99));
    }
}

// Month and day are unpadded, hour and minute always take two digits, and seconds are left out.
// The weekday is worked out from the date, so each expected character must fit its calendar day.
TEST(GachaTopScene, TermTextInJapaneseDays) {
    struct Case {
        std::string at, text;
    };
    for (const Case& c : std::vector<Case>{{"2024-04-01 15:00:00", "4/1(月) 15:00"},
                                           {"2026-12-25 10:05:00", "12/25(金) 10:05"},
                                           {"2024-03-31 00:00:00", "3/31(日) 00:00"},
                                           {"2024-04-06 23:59:00", "4/6(土) 23:59"}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(GachaTopScene::TermText(*Engine::DateTime::TryParse(c.at)), c.text);
    }
    // An unreadable end reads as the zero date.
    EXPECT_EQ(GachaTopScene::TermText(Engine::DateTime{}), "1/1(月) 00:00");
}

// A daily limit of 1 shows just the limit, since a remaining count would add nothing. A daily
// limit of 3 shows both the limit and what is left. Without the daily flag only the remaining
// count appears, so limit 5 with 4 left shows 4.
TEST(GachaExecuteButton, BalloonAndStepTexts) {
    struct Case {
        GachaMasterManager::DTOGachaDetail option;
        int remaining;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {{.isDaily = 1, .numberLimit = 1}, 1, "1日 <color=#E9548C><size=16>1</size></color> 回限定"},
             {{.isDaily = 1, .numberLimit = 3},
              2,
              "1日 <color=#E9548C><size=16>3</size></color> 回限定  あと "
              "<color=#E9548C><size=16>2</size></color> 回"},
             {{.isDaily = 0, .numberLimit = 5}, 4, "あと <color=#E9548C><size=16>4</size></color> 回"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GachaExecuteButton::LimitText(c.option, c.remaining), c.text);
    }
    EXPECT_EQ(GachaExecuteButton::StepText(3, 5), "3 <size=12>回目</size>");
    // The last step repeats from then on, so its text gains the words for "and after".
    EXPECT_EQ(GachaExecuteButton::StepText(5, 5), "5 <size=12>回目 以降</size>");
    using Type = GachaExecuteButton::BackgroundImageTypes;
    // The background follows the number of pulls and the paid flag; a count with no picture, such
    // as 5, gives none.
    EXPECT_EQ(GachaExecuteButton::BackgroundOf({.times = 1, .isPaid = 1}), Type::PAID_1);
    EXPECT_EQ(GachaExecuteButton::BackgroundOf({.times = 10}), Type::NORMAL_10);
    EXPECT_EQ(GachaExecuteButton::BackgroundOf({.times = 5}), Type::NONE);
}

}  // namespace

#include "pages/gacha/GachaPickupPopup.h"
#include "pages/gacha/GachaRatePopup.h"
#include "pages/gacha/GachaTicketPopupCell.h"

namespace {

using Page::Gacha::GachaRatePopup;

// A reward's rate is its rarity's rate times its weight over the summed weights of that rarity.
// With weights 2, 1, 1 and a rate of 3, the sum is 4 and the shares are 1.5, 0.75 and 0.75. When
// the weights sum to zero the rate must be 0, not the result of a division by zero.
TEST(GachaRatePopup, RatesInSinglePrecisionCutToHundredths) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        float rarityRate;
        std::vector<std::string> texts;
    };
    for (const Case& c : std::vector<Case>{
             {"three alike at 3", {1.0f, 1.0f, 1.0f}, 3.0f, {"1%", "1%", "1%"}},
             {"a doubled pickup", {2.0f, 1.0f, 1.0f}, 3.0f, {"1.5%", "0.75%", "0.75%"}},
             {"thirds of 1 are cut", {1.0f, 1.0f, 1.0f}, 1.0f, {"0.33%", "0.33%", "0.33%"}},
             {"a rarity weighing nothing", {0.0f, 0.0f}, 3.0f, {"0%", "0%"}},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<DTO::DTOGachaOddsReward> rows;
        for (const float weight : c.weights)
            rows.push_back(
                {.id = static_cast<int>(rows.size()) + 1, .rarity = 5, .pickupMultiplier = weight});
        // Two rows share rarity 5 and the first must win. Using the second would turn the 1% of
        // the first case into more than 16%.
        const std::vector<DTO::DTOGachaOddsRarity> rarities{{.id = 1, .rarity = 5, .rate = c.rarityRate},
                                                            {.id = 2, .rarity = 5, .rate = 50.0f}};
        // The sums cover the whole list and are built once, before any single rate can be worked
        // out.
        const auto sums = GachaRatePopup::MakeSumPickupMultiplierEachRarity(rows);
        std::vector<std::string> texts;
        for (const auto& row : rows)
            texts.push_back(GachaRatePopup::PercentText(GachaRatePopup::RewardRate(row, sums, rarities)));
        EXPECT_EQ(texts, c.texts);
    }
    // A reward whose rarity has no rate row.
    const std::vector<DTO::DTOGachaOddsReward> lone{{.id = 1, .rarity = 4, .pickupMultiplier = 1.0f}};
    EXPECT_EQ(GachaRatePopup::RewardRate(lone[0], GachaRatePopup::MakeSumPickupMultiplierEachRarity(lone),
                                         {{.id = 1, .rarity = 5, .rate = 3.0f}}),
              0.0f);
    // Whole numbers lose their decimals and trailing zeros are dropped, so 0.5 does not read as
    // 0.50.
    EXPECT_EQ(GachaRatePopup::PercentText(85.0f), "85%");
    EXPECT_EQ(GachaRatePopup::PercentText(0.5f), "0.5%");
    EXPECT_EQ(GachaRatePopup::AttributeText(2), "美");
    // An unknown attribute gives an empty text, not a placeholder.
    EXPECT_EQ(GachaRatePopup::AttributeText(7), "");
}

// Row 12 is not featured and is dropped in spite of having the highest rarity. Rows 13 and 14 tie
// on rarity 4 and keep their table order, ahead of row 11 with rarity 3.
TEST(GachaPickupPopup, OnlyFeaturedRowsHighestRarityFirst) {
    const std::vector<DTO::DTOGachaOddsReward> rows{{.id = 1, .rarity = 3, .referenceId = 11, .isPickup = 1},
                                                    {.id = 2, .rarity = 5, .referenceId = 12, .isPickup = 0},
                                                    {.id = 3, .rarity = 4, .referenceId = 13, .isPickup = 1},
                                                    {.id = 4, .rarity = 4, .referenceId = 14, .isPickup = 1}};
    std::vector<int> ids;
    for (const auto& row : Page::Gacha::GachaPickupPopup::PickupRows(rows))
        ids.push_back(row.referenceId);
    EXPECT_EQ(ids, (std::vector<int>{13, 14, 11}));
}

// Days come with hours and hours with minutes, while under an hour only minutes are shown.
// Anything smaller is cut: 2 days, 5 hours and 10 minutes loses the 10 minutes.
TEST(GachaTicketPopupCell, TimeLeftByItsLargestUnit) {
    const auto now = *Engine::DateTime::TryParse("2026-12-21 10:00:00");
    struct Case {
        std::string expiry;
        std::optional<std::string> text;
    };
    // Thirty seconds left still gives a text, "0分", but at the exact moment of expiry there is no
    // text at all, so callers can tell a ticket that is nearly out from one that has ended.
    for (const Case& c : std::vector<Case>{{"2026-12-23 15:10:00", "2日 5時間"},
                                           {"2026-12-21 13:05:00", "3時間 5分"},
                                           {"2026-12-21 10:45:30", "45分"},
                                           {"2026-12-21 10:00:30", "0分"},
                                           {"2026-12-21 10:00:00", std::nullopt}}) {
        SCOPED_TRACE(c.expiry);
        EXPECT_EQ(
            Page::Gacha::GachaTicketPopupCell::RemainingText(*Engine::DateTime::TryParse(c.expiry), now),
            c.text);
    }
}

}  // namespace
