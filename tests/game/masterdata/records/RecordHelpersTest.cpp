/*
 * Builds small master-data rows in memory and checks the lookups that the records offer over them:
 * levels, costs, tutorial progress, skill values, shortening prices, numbered columns and weekday
 * flags. A test passes a row list or a single row straight to the function it checks, so no table
 * is loaded and nothing carries over from one test to the next. Many inputs sit on a boundary or
 * just outside it, and a miss is answered with zero, an empty text or an all-zero row instead of
 * an error. The order of the rows in a list is often part of the case, because several lookups go
 * by position and not by id.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "RecordBytes.h"
#include "masterdata/records/DTOBattleSkillDetail.h"
#include "masterdata/records/DTOCardSkill.h"
#include "masterdata/records/DTOCardTalent.h"
#include "masterdata/records/DTOComic.h"
#include "masterdata/records/DTODefaultStory.h"
#include "masterdata/records/DTOEventBirthdayLoginBonusSetting.h"
#include "masterdata/records/DTOEventRankingReward.h"
#include "masterdata/records/DTOEventSpecialCard.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOLoginBonusSetting.h"
#include "masterdata/records/DTOQuestDailyChapter.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOTreasureTimeShortening.h"
#include "masterdata/records/DTOTutorialIntroduction.h"

namespace {

TEST(DTOLevel, LevelIsTheLastRowReached) {
    const std::vector<DTO::DTOLevel> rows{{.id = 1, .totalExperience = 0, .maxAction = 10},
                                          {.id = 2, .totalExperience = 100, .maxAction = 20},
                                          {.id = 3, .totalExperience = 300, .maxAction = 30}};
    struct Case {
        std::int32_t experience;
        std::int32_t level;
    };
    // A threshold counts as reached at exactly its own value: 99 is still level 1 and 100 is level
    // 2. Experience far past the last threshold stays on the last row.
    for (const Case c :
         {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 3}, Case{1 << 30, 3}}) {
        SCOPED_TRACE(c.experience);
        EXPECT_EQ(DTO::DTOLevel::ForExperience(rows, c.experience).id, c.level);
    }
    // The whole row comes back, not just the level: 150 lies between 100 and 300, so the second
    // row's maxAction applies.
    EXPECT_EQ(DTO::DTOLevel::ForExperience(rows, 150).maxAction, 20);
}

TEST(DTOLevel, BelowEveryThresholdIsTheAllZeroRow) {
    const std::vector<DTO::DTOLevel> rows{{.id = 1, .totalExperience = 10}};
    // Experience 5 is below the only threshold of 10, so no row qualifies. An id of 0 is how a
    // caller sees that there is no level.
    EXPECT_EQ(DTO::DTOLevel::ForExperience(rows, 5), DTO::DTOLevel{});
    EXPECT_EQ(DTO::DTOLevel::ForExperience({}, 5), DTO::DTOLevel{});
}

TEST(DTOLevel, RowsOutOfOrderUseTheLastQualifyingRowInFileOrder) {
    const std::vector<DTO::DTOLevel> rows{{.id = 1, .totalExperience = 0},
                                          {.id = 3, .totalExperience = 300},
                                          {.id = 2, .totalExperience = 100}};
    // 500 reaches all three thresholds, and the last row in the list has id 2. Sorting the rows or
    // searching for the highest threshold would give 3 instead.
    EXPECT_EQ(DTO::DTOLevel::ForExperience(rows, 500).id, 2);
}

TEST(DTOLevel, NextLevelExperience) {
    const std::vector<DTO::DTOLevel> rows{{.id = 1, .totalExperience = 0},
                                          {.id = 2, .totalExperience = 100},
                                          {.id = 3, .totalExperience = 300}};
    // Level 0 has no row, so there is no threshold to build on and the answer is 0.
    EXPECT_EQ(DTO::DTOLevel::NextLevelExperience(rows, 0), 0);
    EXPECT_EQ(DTO::DTOLevel::NextLevelExperience(rows, 2), 300);
    // Past the last row the previous gap is repeated: 300 plus the step of 200 from level 2 to
    // level 3.
    EXPECT_EQ(DTO::DTOLevel::NextLevelExperience(rows, 3), 500);  // twice 300 minus 100
}

TEST(DTOLevel, NextLevelExperienceOfASingleRowTable) {
    const std::vector<DTO::DTOLevel> rows{{.id = 1, .totalExperience = 40}};
    // With no row before it, the previous threshold counts as 0, so the result is twice 40.
    EXPECT_EQ(DTO::DTOLevel::NextLevelExperience(rows, 1), 80);
    EXPECT_EQ(DTO::DTOLevel::NextLevelExperience({}, 1), 0);
}

// The extrapolated threshold can leave the 32-bit range and is clamped to it: twice the maximum
// minus 0 becomes the maximum, and twice its negative becomes the minimum.
TEST(DTOLevel, NextLevelExperienceStaysWithinInt32) {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::vector<DTO::DTOLevel> high{{.id = 1, .totalExperience = 0}, {.id = 2, .totalExperience = max}};
    EXPECT_EQ(DTO::DTOLevel::NextLevelExperience(high, 2), max);
    const std::vector<DTO::DTOLevel> low{{.id = 1, .totalExperience = 0}, {.id = 2, .totalExperience = -max}};
    EXPECT_EQ(DTO::DTOLevel::NextLevelExperience(low, 2), std::numeric_limits<std::int32_t>::min());
    // No row has this level, and adding 1 to it would overflow in 32 bits, so the answer must come
    // without that sum.
    EXPECT_EQ(DTO::DTOLevel::NextLevelExperience(high, max), 0);
}

TEST(DTOTutorialIntroduction, StepIsTheLastRowOfTheLeadingRunOfSetBits) {
    // Ids alone matter here, because the step depends on the flags and on the ids in table order.
    const auto rows = [](std::initializer_list<std::int32_t> ids) {
        std::vector<DTO::DTOTutorialIntroduction> list;
        for (std::int32_t id : ids) {
            list.push_back({.id = id});
        }
        return list;
    };
    struct Case {
        const char* what;
        std::vector<DTO::DTOTutorialIntroduction> rows;
        std::int32_t flags;
        std::int32_t step;
    };
    // Id n is tied to bit n - 1. The walk ends at the first row whose bit is clear, and the step
    // is the id of the row before it, or 0 if there is none. With 0b101 the bit of id 2 is
    // missing, so the step is 1 although id 3 is set. Flags of -1 set all 32 bits, so in those
    // cases it is the id 33, 0 or -1 that ends the run.
    const Case cases[] = {
        {"a gap stops the run", rows({1, 2, 3}), 0b101, 1},
        {"all set", rows({1, 2, 3}), 0b111, 3},
        {"first bit missing", rows({1, 2, 3}), 0b110, 0},
        {"table order counts, not ids", rows({2, 1, 3}), 0b011, 1},
        {"no flags", rows({1}), 0, 0},
        {"no rows", rows({}), -1, 0},
        {"bit 31 is step 32", rows({31, 32}), std::numeric_limits<std::int32_t>::min() | (1 << 30), 32},
        {"an id without a bit ends the run", rows({1, 33, 2}), -1, 1},
        {"id 0 has no bit", rows({0, 1}), -1, 0},
        {"a negative id has no bit", rows({1, -1}), -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DTO::DTOTutorialIntroduction::CompleteStep(c.rows, c.flags), c.step);
    }
}

TEST(DTOCardTalent, CostIsTakenByPositionWithinTheTable) {
    // The ids start at 7 so that a lookup by id instead of by zero-based position would miss.
    const std::vector<DTO::DTOCardTalent> rows{
        {.id = 7, .cost = 1}, {.id = 8, .cost = 2}, {.id = 9, .cost = 4}};
    EXPECT_EQ(DTO::DTOCardTalent::CostAt(rows, 0), 1);
    EXPECT_EQ(DTO::DTOCardTalent::CostAt(rows, 2), 4);
    EXPECT_EQ(DTO::DTOCardTalent::CostAt(rows, 3), 0);
    EXPECT_EQ(DTO::DTOCardTalent::CostAt(rows, -1), 0);
    EXPECT_EQ(DTO::DTOCardTalent::CostAt({}, 0), 0);
}

TEST(DTOCardSkill, EffectCountStaysWithinTheThreeEffects) {
    // The type id is clamped to 0..3. Only the first entry names std::pair, and the element type
    // of the list is deduced from it.
    for (const auto& [type, count] : {std::pair{0, 0}, {2, 2}, {3, 3}, {4, 3}, {99, 3}, {-1, 0}}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(DTO::DTOCardSkill{.skillTypeId = type}.EffectCount(), count);
    }
}

TEST(DTOCardSkill, EffectsByNumber) {
    const DTO::DTOCardSkill skill{
        .attribute1 = 1, .rate1 = 29.9f, .rarity2 = 2, .number3 = 3, .rate3 = 100.0f};
    EXPECT_EQ(skill.Attribute(1), 1);
    EXPECT_EQ(skill.Rarity(2), 2);
    EXPECT_EQ(skill.Number(3), 3);
    // Exact float comparison works because the stored value is returned without arithmetic.
    EXPECT_EQ(skill.Rate(1), 29.9f);
    EXPECT_EQ(skill.Rate(3), 100.0f);
    // Numbers outside 1..3 answer zero, on either side of the range.
    EXPECT_EQ(skill.Rate(4), 0.0f);
    EXPECT_EQ(skill.Attribute(0), 0);
}

TEST(DTOEventSpecialCard, BonusByTalent) {
    const DTO::DTOEventSpecialCard row{.value0 = 10, .value1 = 11, .value2 = 12, .value3 = 13, .value4 = 30};
    EXPECT_EQ(row.BonusFor(0), 10);
    EXPECT_EQ(row.BonusFor(3), 13);
    EXPECT_EQ(row.BonusFor(4), 30);
    // Talents above 4 keep the last bonus, while a negative talent gets none. Value, in contrast,
    // reads a column by its number and gives 0 for 5.
    EXPECT_EQ(row.BonusFor(7), 30);
    EXPECT_EQ(row.BonusFor(-1), 0);
    EXPECT_EQ(row.Value(5), 0);
}

TEST(DTOBattleSkillDetail, ValueOfTheHighestStepTheTeamReaches) {
    // The steps are deliberately out of order. Row 3 belongs to another skill, and its threshold
    // of 0 and value of 99 would show up at once if the masterId were not compared.
    const std::vector<DTO::DTOBattleSkillDetail> rows{
        {.id = 1, .masterId = 1, .rarityPoint = 10, .value = 3},
        {.id = 2, .masterId = 1, .rarityPoint = 5, .value = 2},
        {.id = 3, .masterId = 2, .rarityPoint = 0, .value = 99},
        {.id = 4, .masterId = 1, .rarityPoint = 10, .value = 4},
        {.id = 5, .masterId = 1, .rarityPoint = 20, .value = 5},
    };
    EXPECT_EQ(DTO::DTOBattleSkillDetail::SkillValue(rows, 1, 4), 0);   // below the lowest step
    EXPECT_EQ(DTO::DTOBattleSkillDetail::SkillValue(rows, 1, 5), 2);   // equal points reach the step
    EXPECT_EQ(DTO::DTOBattleSkillDetail::SkillValue(rows, 1, 12), 4);  // equal steps: the later one
    EXPECT_EQ(DTO::DTOBattleSkillDetail::SkillValue(rows, 1, 100), 5);
    EXPECT_EQ(DTO::DTOBattleSkillDetail::SkillValue(rows, 3, 100), 0);  // no rows of the skill
}

TEST(DTOTreasureTimeShortening, PriceOfTheFirstBandHoldingTheRemainingTime) {
    const std::vector<DTO::DTOTreasureTimeShortening> touching{
        {.id = 1, .minTime = 0, .maxTime = 3600, .price = 1000},
        {.id = 2, .minTime = 3600, .maxTime = 7200, .price = 2000}};
    // 3600 lies in both bands, since both bounds are inclusive, and the first band in the list
    // wins.
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(touching, 3600.0), 1000);
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(touching, 3600.5), 2000);
    // Rounded up, this is 7201 seconds, which is past the last band and therefore has no price.
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(touching, 7200.5), 0);
    const std::vector<DTO::DTOTreasureTimeShortening> gap{
        {.id = 1, .minTime = 0, .maxTime = 3600, .price = 1000},
        {.id = 2, .minTime = 3601, .maxTime = 7200, .price = 2000}};
    // Whole seconds between bands: the remaining time counts in seconds rounded up, as the server
    // counts it, so no fraction falls between two bands.
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(gap, 3600.5), 2000);
    const std::vector<DTO::DTOTreasureTimeShortening> adjacent{
        {.id = 1, .minTime = 0, .maxTime = 3599, .price = 100},
        {.id = 2, .minTime = 3600, .maxTime = 7199, .price = 200}};
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(adjacent, 0.0), 100);
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(adjacent, 3598.2), 100);
    // 3599.5 rounds up to 3600 and so moves to the second band, whereas 3598.2 becomes 3599 and
    // still belongs to the first.
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(adjacent, 3599.5), 200);
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(adjacent, 3600.0), 200);
    EXPECT_EQ(DTO::DTOTreasureTimeShortening::PriceFor(adjacent, 7199.5), 0);
}

TEST(NumberedColumns, AnswerTheirColumnAndZeroOutsideThem) {
    const DTO::DTOEventRankingReward ranking{
        .assetId1 = 1, .referenceId2 = 22, .assetNumber5 = 55, .thumbnail5 = "t"};
    EXPECT_EQ(ranking.AssetId(1), 1);
    EXPECT_EQ(ranking.ReferenceId(2), 22);
    EXPECT_EQ(ranking.AssetNumber(5), 55);
    // One past the last column gives zero; ASSET_ID_MAX is the highest number that has a column.
    EXPECT_EQ(ranking.AssetNumber(6), 0);
    EXPECT_EQ(DTO::DTOEventRankingReward::ASSET_ID_MAX, 5);

    const DTO::DTOComic comic{.charaId1 = 1, .charaId9 = 9, .charaId10 = 10};
    EXPECT_EQ(comic.CharaId(9), 9);
    EXPECT_EQ(comic.CharaId(10), 10);
    EXPECT_EQ(comic.CharaId(11), 0);

    const DTO::DTOLoginBonusSetting setting{.expression12 = "1-2", .expression31 = "3-1", .message3 = "m3"};
    // The first argument is the first digit of the column name and the second argument the second
    // digit.
    EXPECT_EQ(setting.Expression(1, 2), "1-2");
    EXPECT_EQ(setting.Expression(3, 1), "3-1");
    EXPECT_EQ(setting.Expression(2, 4), "");
    EXPECT_EQ(setting.Expression(0, 5), "");
    EXPECT_EQ(setting.Message(3), "m3");

    const DTO::DTODefaultStory row{.chara1Img = "one", .chara5ActionPos = 5};
    EXPECT_EQ(row.CharaImg(1), "one");
    EXPECT_EQ(row.CharaActionPos(5), 5);
    EXPECT_EQ(row.CharaImg(6), "");

    const DTO::DTOEventBirthdayLoginBonusSetting birthday{.charaImageId4 = 4, .expression1 = "e1"};
    EXPECT_EQ(birthday.CharaImageId(4), 4);
    EXPECT_EQ(birthday.Expression(1), "e1");
    // The smallest int is written as a difference because 2147483648 does not fit an int.
    // Subtracting 1 from such a number to get an index would overflow.
    EXPECT_EQ(birthday.Expression(-2147483647 - 1), "");
}

TEST(DTOQuestMainChapter, WeekdayFlagsBySundayBasedNumber) {
    const DTO::DTOQuestMainChapter chapter{.sunday = 1, .monday = 2, .wednesday = 4, .saturday = 7};
    // Sunday is 0 and Saturday 6. The stored number is returned as it is, not reduced to 0 or 1.
    EXPECT_EQ(chapter.WeekdayFlag(0), 1);
    EXPECT_EQ(chapter.WeekdayFlag(1), 2);
    EXPECT_EQ(chapter.WeekdayFlag(2), 0);
    EXPECT_EQ(chapter.WeekdayFlag(3), 4);
    EXPECT_EQ(chapter.WeekdayFlag(6), 7);
    EXPECT_EQ(chapter.WeekdayFlag(7), 0);
    EXPECT_EQ(chapter.WeekdayFlag(-1), 0);
    EXPECT_EQ((DTO::DTOQuestDailyChapter{.friday = 1}.WeekdayFlag(5)), 1);
}

}  // namespace
