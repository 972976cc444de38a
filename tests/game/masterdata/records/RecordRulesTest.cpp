// The rules that records state about their own rows: level lookups, line choice, list orders,
// talk numbers, day changes, challenge windows, odds shares, step-up steps and slot positions.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Base/Random.h"
#include "Time/DateTime.h"
#include "masterdata/records/DTOBattleEventReward.h"
#include "masterdata/records/DTOBattleMainReward.h"
#include "masterdata/records/DTOBattleSkillMain.h"
#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/records/DTOCardPotentialCostAll.h"
#include "masterdata/records/DTOCardPotentialCostNormal.h"
#include "masterdata/records/DTOCardSell.h"
#include "masterdata/records/DTOChallengeContent.h"
#include "masterdata/records/DTOChallengeSetting.h"
#include "masterdata/records/DTOCharaConciergeBattleResult.h"
#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/records/DTOCharaConciergeQuest.h"
#include "masterdata/records/DTOCharaConciergeShop.h"
#include "masterdata/records/DTOCharaLevel.h"
#include "masterdata/records/DTOGachaOddsReward.h"
#include "masterdata/records/DTOGachaStep.h"
#include "masterdata/records/DTOQuestEntrymessage.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "masterdata/records/DTOSdRehearsalmotion.h"
#include "masterdata/records/DTOTreasureStoryAfter.h"
#include "masterdata/records/DTOTreasureStoryBefore.h"

namespace {

using Engine::DateTime;

// Levels 1..5 reached at 0, 10, 30, 60 and 100 experience.
const std::vector<DTO::DTOCardLevel> CARD_LEVELS{{1, 0}, {2, 10}, {3, 30}, {4, 60}, {5, 100}};
// The thresholds equal those of the card table, so character results differ from card results only
// through the upper limit. The values are assigned by member order, id before threshold, so these
// rows depend on that order staying as it is.
const std::vector<DTO::DTOCharaLevel> CHARA_LEVELS{{1, 0}, {2, 10}, {3, 30}, {4, 60}, {5, 100}};

TEST(DTOCardLevel, LevelIsTheLastRowWhoseThresholdIsReached) {
    struct Case {
        std::int32_t experience;
        std::int32_t level;
    };
    // Thresholds are inclusive: 9 is still level 1 and 10 is level 2. Experience of -5 reaches no
    // row at all and falls back to level 1, while the largest int32 stays on the last row.
    for (const Case& c : std::vector<Case>{{0, 1},
                                           {9, 1},
                                           {10, 2},
                                           {11, 2},
                                           {29, 2},
                                           {30, 3},
                                           {99, 4},
                                           {100, 5},
                                           {2147483647, 5},
                                           {-5, 1}}) {
        SCOPED_TRACE(c.experience);
        EXPECT_EQ(DTO::DTOCardLevel::LevelFor(CARD_LEVELS, c.experience), c.level);
    }
}

TEST(DTOCardLevel, ExperienceZeroIsLevelOneWhateverTheFirstRowHolds) {
    // The first row is reached at 0 experience but has id 3, which shows that 0 is answered with
    // level 1 without looking at the rows. From 1 experience on, the row's own id counts.
    const std::vector<DTO::DTOCardLevel> odd{{3, 0}, {4, 5}};
    EXPECT_EQ(DTO::DTOCardLevel::LevelFor(odd, 0), 1);
    EXPECT_EQ(DTO::DTOCardLevel::LevelFor(odd, 1), 3);
    // An empty table gives level 1, unlike DTOLevel::ForExperience, which answers with an all-zero
    // row.
    EXPECT_EQ(DTO::DTOCardLevel::LevelFor({}, 50), 1);
    // File order decides, not the ids: a later row with a lower threshold wins.
    const std::vector<DTO::DTOCardLevel> unordered{{1, 0}, {3, 30}, {2, 10}};
    // 40 reaches all three thresholds, so a search for the highest one would answer 3 here.
    EXPECT_EQ(DTO::DTOCardLevel::LevelFor(unordered, 40), 2);
}

TEST(DTOCardLevel, NextLevelExperienceIsTheThresholdOfTheLevelAbove) {
    EXPECT_EQ(DTO::DTOCardLevel::NextLevelExperience(CARD_LEVELS, 1), 10);
    EXPECT_EQ(DTO::DTOCardLevel::NextLevelExperience(CARD_LEVELS, 4), 100);
    // Above the top level there is no row, and the answer is 0. DTOLevel extrapolates in the same
    // situation, so the two functions are not interchangeable.
    EXPECT_EQ(DTO::DTOCardLevel::NextLevelExperience(CARD_LEVELS, 5), 0);
    // Adding 1 to this level would overflow in 32 bits; the answer still has to be 0.
    EXPECT_EQ(DTO::DTOCardLevel::NextLevelExperience(CARD_LEVELS, 2147483647), 0);
}

TEST(DTOCharaLevel, LevelIsCappedAtTheCharactersUpperLimit) {
    struct Case {
        std::int32_t experience;
        std::int32_t limit;
        std::int32_t level;
    };
    // The level is looked up first and then cut to the limit: 60 reaches level 4, which a limit of
    // 3 turns into 3. A limit above the table changes nothing, so 9 still gives 5. A limit of 0
    // means no cap, as the last case shows, not level 0.
    for (const Case& c : std::vector<Case>{{0, 3, 1},
                                           {29, 3, 2},
                                           {30, 3, 3},
                                           {60, 3, 3},
                                           {100, 3, 3},
                                           {100, 5, 5},
                                           {100, 9, 5},
                                           {0, 1, 1},
                                           {100, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << c.experience << " / " << c.limit);
        EXPECT_EQ(DTO::DTOCharaLevel::LevelFor(CHARA_LEVELS, c.experience, c.limit), c.level);
    }
    // The upper limit plays no part in this lookup: level 2 leads to the threshold of level 3.
    EXPECT_EQ(DTO::DTOCharaLevel::NextLevelExperience(CHARA_LEVELS, 2), 30);
}

TEST(DTOCharaConciergeHome, TimeBandsByTheHour) {
    // The hours are the first and last of each band. Band 5 runs across midnight, from 21 to 4.
    // Hour 17 belongs to no band and gives 0, which is also the time value of lines that fit any
    // hour.
    const std::map<int, std::int32_t> bands{{0, 5},  {4, 5},  {5, 1},  {10, 1}, {11, 2}, {13, 2}, {14, 3},
                                            {16, 3}, {17, 0}, {18, 4}, {20, 4}, {21, 5}, {23, 5}};
    for (const auto& [hour, band] : bands) {
        EXPECT_EQ(DTO::DTOCharaConciergeHome::TimeBandOf(hour), band) << hour;
    }
}

// Every line that the choice can yield, drawn with every spread of the random source.
class HomeLineChoice : public ::testing::Test {
protected:
    // The source is set through a static function and so outlives the test that set it. Resetting
    // it here also covers a test that ends early, and later tests do not inherit a fixed sequence.
    void TearDown() override { Engine::Random::Reset(); }

    // Collects the ids that Choose can return for one request. A choice without candidates returns
    // the all-zero row and therefore appears as id 0 in the result.
    std::set<std::int32_t> Drawable(const std::vector<DTO::DTOCharaConciergeHome>& rows,
                                    const DTO::DTOCharaConciergeHome::Request& request) {
        std::set<std::int32_t> ids;
        for (std::uint32_t step = 0; step < 64; ++step) {
            // 64 steps of 0x04000000 spread evenly over the 32-bit range, from 0 to 0xFC000000,
            // without wrapping. The largest candidate list in these tests has five lines, so each
            // line gets several of the values. The step is captured by copy, so the source stays
            // valid after the loop.
            Engine::Random::SetSource([step] { return step * 0x04000000u; });
            ids.insert(DTO::DTOCharaConciergeHome::Choose(rows, sets, request).id);
        }
        return ids;
    }

    // Set 1 is the regular set; set 2 runs through December 2026, set 3 has an unreadable start.
    std::vector<DTO::DTOCharaConciergeHomeType> sets{
        {.id = 1, .type = 1},
        {.id = 2, .type = 2, .startAt = "2026-12-01 00:00:00", .endAt = "2027-01-01 00:00:00"},
        {.id = 3, .type = 2, .startAt = "", .endAt = "2030-01-01 00:00:00"},
    };
};

TEST_F(HomeLineChoice, CandidatesBySetTimeBandTutorialAndLineOnScreen) {
    // The lines differ by set, through their type, and by time band, where 0 fits any hour. Row 30
    // is expected in none of the cases, because its type is 3 and the start of set 3 cannot be
    // read.
    const std::vector<DTO::DTOCharaConciergeHome> rows{
        {.id = 1, .type = 1, .time = 0},  {.id = 2, .type = 1, .time = 1},  {.id = 3, .type = 1, .time = 4},
        {.id = 10, .type = 1, .time = 0}, {.id = 20, .type = 2, .time = 0}, {.id = 21, .type = 2, .time = 1},
        {.id = 30, .type = 3, .time = 0},
    };
    using Ids = std::set<std::int32_t>;
    struct Case {
        const char* name;
        DateTime now;
        bool first;
        bool tutorial;
        std::int32_t shown;
        Ids ids;
    };
    const DateTime november(2026, 11, 10, 7, 0, 0);  // no period set runs; band 1
    const DateTime december(2026, 12, 10, 7, 0, 0);  // set 2 runs; band 1
    for (const Case& c : std::vector<Case>{
             {"regular set, morning", november, true, false, 0, Ids{1, 2, 10}},
             {"regular set at 17 o'clock: only lines for any time", DateTime(2026, 11, 10, 17, 30, 0), true,
              false, 0, Ids{1, 10}},
             {"regular set, evening", DateTime(2026, 11, 10, 19, 0, 0), true, false, 0, Ids{1, 3, 10}},
             {"line on screen is not drawn again", november, true, false, 2, Ids{1, 10}},
             {"period set on opening", december, true, false, 0, Ids{20, 21}},
             {"period set and regular lines later", december, false, false, 0, Ids{1, 2, 10, 20, 21}},
             {"period ends exclusive", DateTime(2027, 1, 1, 0, 0, 0), true, false, 0, Ids{1, 10}},
             {"tutorial keeps only line 10", december, false, true, 0, Ids{10}},
             {"tutorial line on screen leaves nothing", november, true, true, 10, Ids{0}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            Drawable(rows,
                     {.serverNow = c.now, .first = c.first, .inTutorial = c.tutorial, .shownId = c.shown}),
            c.ids);
    }
}

TEST_F(HomeLineChoice, SingleLineOnScreenYieldsTheAllZeroRow) {
    const std::vector<DTO::DTOCharaConciergeHome> rows{{.id = 4, .type = 1, .serif = "やあ"}};
    // The only candidate is already on screen. It is not repeated as a fallback, so a caller has
    // to expect a row with id 0 and no text.
    const auto line = DTO::DTOCharaConciergeHome::Choose(
        rows, sets, {.serverNow = DateTime(2026, 11, 10, 9, 0, 0), .first = true, .shownId = 4});
    EXPECT_EQ(line, DTO::DTOCharaConciergeHome{});
}

TEST(RehearsalRewards, LevelFirstThenConditionThenValueKeepingFileOrder) {
    // Condition outranks value: among the Level rows, id 4 with condition 1 comes before id 2 with
    // condition 3, although its value is higher. The type is compared with its case, so "level" in
    // row 7 sorts with the other types. Rows 5 and 7, and likewise 3 and 6, tie on both keys and
    // keep their file order, which an unstable sort would not guarantee.
    const std::vector<DTO::DTOBattleMainReward> rows{
        {.id = 1, .type = "Score", .condition = 1, .value = 5},
        {.id = 2, .type = "Level", .condition = 3, .value = 1},
        {.id = 3, .type = "Score", .condition = 1, .value = 2},
        {.id = 4, .type = "Level", .condition = 1, .value = 9},
        {.id = 5, .type = "Clear", .condition = 0, .value = 0},
        {.id = 6, .type = "Score", .condition = 1, .value = 2},
        {.id = 7, .type = "level", .condition = 0, .value = 0},
    };
    std::vector<std::int32_t> ids;
    for (const auto& row : DTO::DTOBattleMainReward::OrderForList(rows)) {
        ids.push_back(row.id);
    }
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{4, 2, 5, 7, 3, 6, 1}));

    // Event rewards follow the same rule: the Level row leads although its condition is higher.
    const std::vector<DTO::DTOBattleEventReward> event{{.id = 1, .type = "Score", .condition = 1},
                                                       {.id = 2, .type = "Level", .condition = 2}};
    EXPECT_EQ(DTO::DTOBattleEventReward::OrderForList(event).front().id, 2);
}

TEST(DTOBattleSkillMain, VoiceMembersNeedACharacterAndAVoice) {
    const DTO::DTOBattleSkillMain skill{.charaId1 = 3,
                                        .voice1 = "v1",
                                        .charaId2 = 0,
                                        .voice2 = "v2",
                                        .charaId3 = 5,
                                        .voice3 = "",
                                        .charaId4 = 7,
                                        .voice4 = "v4"};
    // The results are positions within the skill, counted from 1, not character ids. Position 2
    // drops out for its character id of 0 and position 3 for its missing voice.
    EXPECT_EQ(skill.VoiceMembers(), (std::vector<int>{1, 4}));
    // The highest value of the source must land on the last candidate and not run past the end of
    // the list.
    Engine::Random::SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(skill.DrawVoiceMember(), 4);
    // A failed EXPECT does not leave the test, so the source is reset in that case too. The draw
    // below has no candidates and gives 0, which is no valid position.
    Engine::Random::Reset();
    EXPECT_EQ(DTO::DTOBattleSkillMain{}.DrawVoiceMember(), 0);
}

TEST(DTOQuestMainTalkTitle, TalkNumberDigits) {
    struct Case {
        bool synchro;
        std::int32_t stage, slot, chara;
        std::string text;
        std::optional<std::int32_t> number;
    };
    // The text is 1, or 2 for synchro, then the stage padded to three digits, the slot, and the
    // character padded to two. Stage 12, slot 3 and character 7 with synchro give 2, 012, 3 and
    // 07. The paddings are minimum widths: stage 1234 and character 123 are written out in full
    // and make the text longer.
    for (const Case& c : std::vector<Case>{
             {false, 1, 1, 1, "1001101", 1001101},
             {true, 12, 3, 7, "2012307", 2012307},
             {false, 123, 2, 45, "1123245", 1123245},
             {false, 1234, 1, 123, "112341123", 112341123},
             // Ten digits: 2147483647 is the highest talk table, one more is none.
             {true, 147483, 6, 47, "2147483647", 2147483647},
             {false, 999999, 9, 99, "1999999999", 1999999999},
             {true, 147483, 6, 48, "2147483648", std::nullopt},
             {true, 2147483647, 3, 2147483647,
              "221474836473"
              "2147483647",
              std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        const auto talk = DTO::DTOQuestMainTalkTitle::MakeTalkNumber(c.synchro, c.stage, c.slot, c.chara);
        EXPECT_EQ(talk.text, c.text);
        // The text is complete even when the number does not fit an int32, so a caller must check
        // the number before using it. The last case has 22 digits, too many for a 64-bit integer
        // as well.
        EXPECT_EQ(talk.number, c.number);
    }
}

TEST(DTOQuestMainChapter, DayChangesAtFiveInTheMorning) {
    // 2026-12-28 is a Monday.
    struct Case {
        DateTime now;
        Engine::DayOfWeek day;
    };
    // The quest day lags the calendar by five hours. Monday 04:59:59 still counts as Sunday, and
    // Sunday 04:00 counts as Saturday, so the shift also applies across the weekend.
    for (const Case& c : std::vector<Case>{
             {DateTime(2026, 12, 28, 0, 0, 0), Engine::DayOfWeek::Sunday},
             {DateTime(2026, 12, 28, 4, 59, 59), Engine::DayOfWeek::Sunday},
             {DateTime(2026, 12, 28, 5, 0, 0), Engine::DayOfWeek::Monday},
             {DateTime(2026, 12, 28, 23, 59, 59), Engine::DayOfWeek::Monday},
             {DateTime(2026, 12, 27, 4, 0, 0), Engine::DayOfWeek::Saturday},
         }) {
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(DTO::DTOQuestMainChapter::QuestDayOf(c.now), c.day);
    }
    const DTO::DTOQuestMainChapter sundayOnly{.sunday = 1, .monday = 0};
    // The date is a Monday, but before five the Sunday flag decides. One minute later the Monday
    // flag of 0 closes the chapter.
    EXPECT_TRUE(sundayOnly.IsOpenAt(DateTime(2026, 12, 28, 4, 59, 0)));
    EXPECT_FALSE(sundayOnly.IsOpenAt(DateTime(2026, 12, 28, 5, 0, 0)));
    // Only a flag of exactly 1 opens the chapter. The time is Sunday noon, so the day matches and
    // the value 2 alone is what keeps it closed.
    EXPECT_FALSE((DTO::DTOQuestMainChapter{.sunday = 2}.IsOpenAt(DateTime(2026, 12, 27, 12, 0, 0))));
}

TEST(DTOChallengeSetting, TimeWindowsOfTheDay) {
    struct Case {
        const char* condition;
        std::optional<std::pair<Engine::TimeSpan, Engine::TimeSpan>> window;
    };
    using Engine::TimeSpan;
    // Hours from 24 on are cut to 23:59:59, for the start as well as for the end. An end of 23:59
    // stays at second 0, so the last 59 seconds of that day lie outside. Minutes of 60 are refused
    // instead of carried into the next hour, and a plain count such as "3" is no window.
    for (const Case& c : std::vector<Case>{
             {"12:00-13:30", std::pair{TimeSpan(12, 0, 0), TimeSpan(13, 30, 0)}},
             {"21:00-25:30", std::pair{TimeSpan(21, 0, 0), TimeSpan(23, 59, 59)}},
             {"0:0-23:59", std::pair{TimeSpan(0, 0, 0), TimeSpan(23, 59, 0)}},
             {"24:00-24:00", std::pair{TimeSpan(23, 59, 59), TimeSpan(23, 59, 59)}},
             {"", std::nullopt},
             {"3", std::nullopt},
             {"12:00", std::nullopt},
             {"12:00-", std::nullopt},
             {"12-13", std::nullopt},
             {"12:60-13:00", std::nullopt},
             {"a:00-13:00", std::nullopt},
         }) {
        SCOPED_TRACE(c.condition);
        const auto window = DTO::DTOChallengeSetting::WindowOf(c.condition);
        // A mismatch ends the test here, so the block below can read both optionals once one of
        // them is known to hold a value.
        ASSERT_EQ(window.has_value(), c.window.has_value());
        if (window) {
            EXPECT_EQ(window->start, c.window->first);
            EXPECT_EQ(window->end, c.window->second);
        }
    }
}

TEST(DTOChallengeSetting, WindowHoldsItsBounds) {
    const DTO::DTOChallengeSetting late{.condition = "21:00-25:30"};
    const DTO::DTOChallengeSetting lunch{.condition = "12:00-13:30"};
    const DTO::DTOChallengeSetting count{.condition = "5"};
    struct Case {
        DTO::DTOChallengeSetting step;
        DateTime now;
        bool holds;
    };
    // Both bounds belong to the window: 13:30:00 is inside and 13:30:01 is not. A window written
    // up to 25:30 ends with its own day, so 01:00 on the next date does not count. A condition
    // without a window never holds, rather than holding all day.
    for (const Case& c : std::vector<Case>{
             {late, DateTime(2026, 12, 27, 20, 59, 59), false},
             {late, DateTime(2026, 12, 27, 21, 0, 0), true},
             {late, DateTime(2026, 12, 27, 23, 59, 59), true},
             {late, DateTime(2026, 12, 28, 0, 0, 0), false},
             {late, DateTime(2026, 12, 28, 1, 0, 0), false},
             {lunch, DateTime(2026, 12, 27, 13, 30, 0), true},
             {lunch, DateTime(2026, 12, 27, 13, 30, 1), false},
             {count, DateTime(2026, 12, 27, 13, 0, 0), false},
         }) {
        SCOPED_TRACE(c.step.condition + " at " + c.now.ToString());
        EXPECT_EQ(c.step.WindowHolds(c.now), c.holds);
    }
}

using State = DTO::DTOChallengeSetting::State;

// Reduces steps to their ids in the given order, so that an order can be compared as a plain list
// of numbers.
std::vector<std::int32_t> IdsOf(const std::vector<DTO::DTOChallengeSetting>& steps) {
    std::vector<std::int32_t> ids;
    for (const auto& step : steps) {
        ids.push_back(step.id);
    }
    return ids;
}

TEST(DTOChallengeSetting, ListOrderIsByIdThenReadyInProgressReceived) {
    const std::map<std::int32_t, State> states{{1, State::Received},
                                               {2, State::InProgress},
                                               {3, State::Ready},
                                               {4, State::Received},
                                               {5, State::Ready}};
    // The steps are out of id order on purpose. Ready gives 3 and 5, in progress gives 2 and
    // received gives 1 and 4, each group by ascending id.
    const std::vector<DTO::DTOChallengeSetting> steps{{.id = 4}, {.id = 2}, {.id = 5}, {.id = 1}, {.id = 3}};
    // The row does not know its state; the caller supplies it. The lookup uses at, which throws
    // for an id that is not in the map, so a step from elsewhere would fail the test.
    const auto ordered = DTO::DTOChallengeSetting::OrderForList(
        steps, [&](const DTO::DTOChallengeSetting& s) { return states.at(s.id); });
    EXPECT_EQ(IdsOf(ordered), (std::vector<std::int32_t>{3, 5, 2, 1, 4}));
}

// Conditions compare as numbers; as text, "10" would come before "2". With value as the second key
// the full order is 4, 3, 2, 1.
TEST(DTOChallengeSetting, ShownStepOfAContentShownOneAtATime) {
    // Conditions 10, 2 and the empty text order as empty, 2, 10.
    const std::vector<DTO::DTOChallengeSetting> steps{{.id = 1, .condition = "10", .value = 1},
                                                      {.id = 2, .condition = "2", .value = 1},
                                                      {.id = 3, .condition = "", .value = 5},
                                                      {.id = 4, .condition = "", .value = 3}};
    struct Case {
        const char* name;
        std::map<std::int32_t, State> states;
        std::int32_t shown;
    };
    // State comes before position: in the first case step 3 is in progress and stands earlier, yet
    // the ready step 2 is shown. Once all are received the last step in the order, id 1, stays
    // visible. In the final case steps 3 and 4 both read as 0, and the value 3 of step 4 beats the
    // value 5 of step 3.
    for (const Case& c : std::vector<Case>{
             {"first ready",
              {{1, State::Ready}, {2, State::Ready}, {3, State::InProgress}, {4, State::Received}},
              2},
             {"else first in progress",
              {{1, State::InProgress}, {2, State::InProgress}, {3, State::Received}, {4, State::Received}},
              2},
             {"else last received",
              {{1, State::Received}, {2, State::Received}, {3, State::Received}, {4, State::Received}},
              1},
             {"empty condition reads as 0, then value",
              {{1, State::InProgress},
               {2, State::InProgress},
               {3, State::InProgress},
               {4, State::InProgress}},
              4},
         }) {
        SCOPED_TRACE(c.name);
        const auto shown = DTO::DTOChallengeSetting::ShownStep(
            steps, [&](const DTO::DTOChallengeSetting& s) { return c.states.at(s.id); });
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->id, c.shown);
    }
    // Without steps there is nothing to show, and the result is empty whatever the state function
    // would say.
    EXPECT_FALSE(
        DTO::DTOChallengeSetting::ShownStep({}, [](const auto&) { return State::Ready; }).has_value());
}

TEST(DTOChallengeSetting, BeginnerCurrentStep) {
    const std::vector<DTO::DTOChallengeSetting> steps{{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}, {.id = 5}};
    struct Case {
        std::set<std::int32_t> received;
        std::int32_t current;
    };
    // The current step is the first one not yet received. When all five are received, the last one
    // stays current instead of a sixth or none. The ids equal the positions here, so these cases
    // do not tell which of the two is returned.
    for (const Case& c :
         std::vector<Case>{{{}, 1}, {{1}, 2}, {{1, 2, 3}, 4}, {{1, 2, 3, 4}, 5}, {{1, 2, 3, 4, 5}, 5}}) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(DTO::DTOChallengeSetting::BeginnerCurrentStep(
                      steps, [&](const DTO::DTOChallengeSetting& s) { return c.received.count(s.id) > 0; }),
                  c.current);
    }
}

TEST(DTOChallengeContent, StepTextFillsItsPlaceholders) {
    // Stands in for the character name lookup and answers an unknown id with an empty text.
    const auto names = [](std::int32_t id) { return id == 3 ? std::string("白石 湊") : std::string(); };
    // The value placeholder occurs twice, to check that each occurrence is replaced and not just
    // the first.
    const DTO::DTOChallengeContent content{.description =
                                               "[:condition:]で[:pointName:]を[:value:]個（[:value:]）"};
    const DTO::DTOChallengeSetting step{.condition = "12:00-13:00", .value = 5};
    struct Case {
        const char* name;
        DTO::DTOChallengeContent content;
        DTO::DTOChallengeSetting step;
        std::optional<std::string_view> point;
        std::string text;
    };
    // Without a point name the placeholder stays in the text as it is. With
    // showGallanNameByCondition set to 1 the condition is read as a character id and replaced by
    // the name: "3" becomes the name, while "x" is no id and leaves an empty text in its place.
    for (const Case& c : std::vector<Case>{
             {"no event: point name stays", content, step, std::nullopt,
              "12:00-13:00で[:pointName:]を5個（5）"},
             {"event point name", content, step, "ベル", "12:00-13:00でベルを5個（5）"},
             {"character by condition",
              {.description = "[:condition:]の親愛度を[:value:]に", .showGallanNameByCondition = 1},
              {.condition = "3", .value = 10},
              std::nullopt,
              "白石 湊の親愛度を10に"},
             {"condition that is no character id",
              {.description = "[:condition:]と話す", .showGallanNameByCondition = 1},
              {.condition = "x"},
              std::nullopt,
              "と話す"},
             {"no placeholders", {.description = "ログインする"}, step, "ベル", "ログインする"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.content.Describe(c.step, names, c.point), c.text);
    }
}

TEST(DTOGachaOddsReward, ShareIsCutToHundredthsOfAPercent) {
    const std::vector<DTO::DTOGachaOddsReward> rows{{.id = 1, .rarity = 5, .pickupMultiplier = 2.0f},
                                                    {.id = 2, .rarity = 5, .pickupMultiplier = 1.0f},
                                                    {.id = 3, .rarity = 3, .pickupMultiplier = 1.0f},
                                                    {.id = 4, .rarity = 3, .pickupMultiplier = 1.0f},
                                                    {.id = 5, .rarity = 1, .pickupMultiplier = 0.0f}};
    struct Case {
        std::size_t row;
        float rate;
        double share;
    };
    // The share is the rate times the row's multiplier, divided by the sum of the multipliers of
    // the same rarity. Row 0 has 2 of 3 parts, so a rate of 1 gives 0.666..., cut to 0.66 where
    // rounding would give 0.67. The shares of a rarity can therefore add up to less than its rate,
    // here 0.66 plus 0.33. The last row's rarity has a multiplier sum of 0, and the result must be
    // 0 and not a division by zero.
    for (const Case& c : std::vector<Case>{{0, 1.0f, 0.66},
                                           {1, 1.0f, 0.33},
                                           {2, 85.0f, 42.5},
                                           {3, 12.5f, 6.25},
                                           {0, 100.0f, 66.66},
                                           {4, 10.0f, 0.0}}) {
        SCOPED_TRACE(rows[c.row].id);
        // The comparison allows only a few units in the last place of a double, so a share
        // computed as float and then widened would not pass for 0.66.
        EXPECT_DOUBLE_EQ(rows[c.row].SharePercent(rows, c.rate), c.share);
    }
    // A multiplier above the normal 1.0 marks a pickup, so the row with 2.0 counts and the row
    // with 1.0 does not.
    EXPECT_TRUE(rows[0].IsPickupInOdds());
    EXPECT_FALSE(rows[1].IsPickupInOdds());
}

TEST(DTOGachaStep, CurrentStepCountsTheDrawsOfTheStepOptions) {
    const std::vector<DTO::DTOGachaStep> options{
        {.id = 1, .step = 1}, {.id = 2, .step = 2}, {.id = 3, .step = 3}, {.id = 4, .step = 0}};
    struct Case {
        std::map<std::int32_t, std::int32_t> counts;
        std::int32_t step;
        std::vector<std::int32_t> offered;
    };
    // The step is one more than the draws made on options that have a step, capped at the highest
    // step: seven such draws still give 3. Option 4 has step 0; it is offered at each step, and
    // its nine draws do not move the count forward.
    for (const Case& c : std::vector<Case>{{{}, 1, {1, 4}},
                                           {{{1, 1}}, 2, {2, 4}},
                                           {{{1, 1}, {2, 1}}, 3, {3, 4}},
                                           {{{1, 1}, {2, 1}, {3, 5}}, 3, {3, 4}},
                                           {{{4, 9}}, 1, {1, 4}}}) {
        const std::int32_t step = DTO::DTOGachaStep::CurrentStep(options, [&](const DTO::DTOGachaStep& o) {
            // An option that is not in the map has not been drawn yet and counts as 0.
            const auto it = c.counts.find(o.id);
            return it == c.counts.end() ? 0 : it->second;
        });
        EXPECT_EQ(step, c.step);
        std::vector<std::int32_t> offered;
        for (const auto& option : options) {
            if (option.OfferedAt(step)) {
                offered.push_back(option.id);
            }
        }
        EXPECT_EQ(offered, c.offered);
    }
    // When no option has a step, the answer stays at 1, however many draws are reported.
    EXPECT_EQ(DTO::DTOGachaStep::CurrentStep({{.id = 1}}, [](const auto&) { return 3; }), 1);
}

TEST(FirstMatchingRows, TheFirstRowInFileOrderWinsAndAMissIsAllZero) {
    const std::vector<DTO::DTOCardSell> sells{{.id = 1, .rarity = 1, .talent = 0, .number = 1},
                                              {.id = 2, .rarity = 2, .talent = 1, .number = 4},
                                              {.id = 3, .rarity = 2, .talent = 1, .number = 9}};
    // Rows 2 and 3 both match, and the earlier one wins. This is the opposite of the level
    // lookups, where the last matching row counts.
    EXPECT_EQ(DTO::DTOCardSell::For(sells, 2, 1).id, 2);
    EXPECT_EQ(DTO::DTOCardSell::For(sells, 3, 0), DTO::DTOCardSell{});

    const std::vector<DTO::DTOCardPotentialCostNormal> costs{
        {.id = 7, .rarity = 1, .depth = 2, .price = 200}, {.id = 8, .rarity = 1, .depth = 2, .price = 999}};
    EXPECT_EQ(DTO::DTOCardPotentialCostNormal::For(costs, 1, 2).price, 200);
    // A miss shows as price 0, so the price alone does not tell a missing row from one that costs
    // nothing.
    EXPECT_EQ(DTO::DTOCardPotentialCostNormal::For(costs, 1, 3).price, 0);
    EXPECT_EQ(DTO::DTOCardPotentialCostAll::For({}, 1, 1), DTO::DTOCardPotentialCostAll{});

    const std::vector<DTO::DTOSdRehearsalmotion> motions{{.id = 1, .alias = "a", .searchKey = "1_entry"},
                                                         {.id = 2, .alias = "b", .searchKey = "1_entry"}};
    // The search key is not unique in this table, so the order of the rows decides which alias is
    // used.
    EXPECT_EQ(DTO::DTOSdRehearsalmotion::FindByKey(motions, "1_entry").alias, "a");
    EXPECT_EQ(DTO::DTOSdRehearsalmotion::FindByKey(motions, "4_wait").alias, "");

    const std::vector<DTO::DTOCharaConciergeBattleResult> results{{.id = 1, .kind = 1, .charaId = 2},
                                                                  {.id = 2, .kind = 2, .charaId = 2},
                                                                  {.id = 3, .kind = 2, .charaId = 2}};
    EXPECT_EQ(DTO::DTOCharaConciergeBattleResult::For(results, 2, 2).id, 2);
    EXPECT_EQ(DTO::DTOCharaConciergeBattleResult::For(results, 1, 3).id, 0);
    // The commas inside the braces need the outer parentheses, or the macro would split the call
    // into several arguments.
    EXPECT_EQ(
        (DTO::DTOCharaConciergeQuest::ForChara({{.id = 4, .charaId = 5}, {.id = 5, .charaId = 5}}, 5).id), 4);

    const std::vector<DTO::DTOQuestEntrymessage> lines{{.id = 1, .charaId = 3, .type = 1, .synchro = 0},
                                                       {.id = 2, .charaId = 3, .type = 1, .synchro = 1},
                                                       {.id = 3, .charaId = 3, .type = 1, .synchro = 1}};
    // Character, type and synchro must all match. Row 1 differs only in synchro and is passed
    // over, which leaves row 2 as the first match.
    EXPECT_EQ(DTO::DTOQuestEntrymessage::For(lines, 3, 1, 1).id, 2);
    EXPECT_EQ(DTO::DTOQuestEntrymessage::For(lines, 3, 2, 0).id, 0);
}

TEST(DTOCharaConciergeShop, LineByIdOrDrawnAmongTheCharactersLinesOfTheKind) {
    const std::vector<DTO::DTOCharaConciergeShop> rows{{.id = 11, .kind = 1, .charaId = 1},
                                                       {.id = 12, .kind = 2, .charaId = 1},
                                                       {.id = 13, .kind = 1, .charaId = 1},
                                                       {.id = 21, .kind = 1, .charaId = 2}};
    std::set<std::int32_t> drawn;
    for (std::uint32_t step = 0; step < 16; ++step) {
        // 16 steps of 0x10000000 cover the 32-bit range evenly, which is plenty for two
        // candidates. Row 12 drops out by its kind and row 21 by its character.
        Engine::Random::SetSource([step] { return step * 0x10000000u; });
        drawn.insert(DTO::DTOCharaConciergeShop::Choose(rows, 1, 1, std::nullopt).id);
    }
    // The source goes back to normal before the remaining checks, which do not depend on a random
    // value.
    Engine::Random::Reset();
    EXPECT_EQ(drawn, (std::set<std::int32_t>{11, 13}));
    // A given id bypasses the filter: row 21 belongs to character 2 and is returned although
    // character 1 is asked for.
    EXPECT_EQ(DTO::DTOCharaConciergeShop::Choose(rows, 1, 1, 21).id, 21);
    // An unknown id gives the all-zero row; it does not fall back to a draw among the matching
    // lines.
    EXPECT_EQ(DTO::DTOCharaConciergeShop::Choose(rows, 1, 1, 99), DTO::DTOCharaConciergeShop{});
    EXPECT_EQ(DTO::DTOCharaConciergeShop::Choose(rows, 2, 2, std::nullopt), DTO::DTOCharaConciergeShop{});
}

TEST(PatrolScenes, SlotPositionsRunNinetyApartAroundTheCentre) {
    // The x position is 90 times the distance from position 5: position 1 gives -360 and position
    // 9 gives 360.
    const std::map<std::int32_t, int> xs{{1, -360}, {2, -270}, {4, -90}, {5, 0}, {6, 90}, {9, 360}};
    for (const auto& [position, x] : xs) {
        // Both records must place a slot at the same x, so a change to one of them has to be made
        // in the other as well.
        EXPECT_EQ(DTO::DTOTreasureStoryBefore::SlotX(position), x) << position;
        EXPECT_EQ(DTO::DTOTreasureStoryAfter::SlotX(position), x) << position;
    }
}

}  // namespace
