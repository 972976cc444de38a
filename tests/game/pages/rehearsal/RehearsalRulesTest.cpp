/*
 * Checks the rehearsal rules by calling them directly with literal values, without opening a page.
 * One group pins the image paths and cue sheet names that RehearsalStaticClass builds from ids.
 * The other pins the DetailRules: boost list, damage preview, start check, battle post and team
 * power text. The only outside input is battle.json under CONTENT_API, and the tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/Raid.h"
#include "pages/rehearsal/RehearsalDetailRules.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace {

namespace Rules = Page::Rehearsal::DetailRules;
using Page::Rehearsal::RehearsalStaticClass;
using Status = Page::Rehearsal::RehearsalDetailPsylliumPanel::PsylliumStatus;

// Event 0 uses the shared texture folder and puts only the stage in the file name. Another event
// uses its own story folder and puts both ids in the name, so event 12 with stage 3 ends in 12_3.
TEST(RehearsalStaticClass, ImagePathsByEventAndStage) {
    struct Case {
        int eventId, stageId;
        const char* thumbnail;
        const char* figure;
    };
    for (const Case& c : {Case{0, 3, "partial/textures/page/rehearsal/rehearsal_chapter_3",
                               "partial/textures/page/rehearsal/rehearsal_motion_3"},
                          Case{12, 3, "partial/page/event/story12/textures/rehearsal/rehearsal_chapter_12_3",
                               "partial/page/event/story12/textures/rehearsal/rehearsal_motion_12_3"},
                          // Any number not 0 is an event, negative ones too.
                          Case{-1, 2, "partial/page/event/story-1/textures/rehearsal/rehearsal_chapter_-1_2",
                               "partial/page/event/story-1/textures/rehearsal/rehearsal_motion_-1_2"}}) {
        SCOPED_TRACE(c.eventId);
        EXPECT_EQ(RehearsalStaticClass::GetRehearsalStageThumbnailPath(c.eventId, c.stageId), c.thumbnail);
        EXPECT_EQ(RehearsalStaticClass::GetRehearsalSdTexturePath(c.eventId, c.stageId), c.figure);
    }
    EXPECT_EQ(RehearsalStaticClass::GetRehearsalTitleImagePath(0, 1),
              "partial/textures/page/rehearsal/rehearsal_title_1");
    EXPECT_EQ(RehearsalStaticClass::GetRehearsalBackgroundImagePath(5, 1),
              "partial/page/event/story5/textures/rehearsal/rehearsal_background_5_1");
}

// The character number is padded to at least two digits and never cut: 3 gives 03, 12 stays 12 and
// 105 stays 105. The flag picks the event or normal ending.
TEST(RehearsalStaticClass, CueSheetsKeepEveryDigitOfTheCharacter) {
    EXPECT_EQ(RehearsalStaticClass::GetRehearsalCueSheet(false, 3), "04_rehearsal03_normal");
    EXPECT_EQ(RehearsalStaticClass::GetRehearsalCueSheet(true, 12), "04_rehearsal12_event");
    EXPECT_EQ(RehearsalStaticClass::GetRehearsalCueSheet(false, 105), "04_rehearsal105_normal");
}

TEST(RehearsalDetailRules, BoostListReadsTheContentFileTheServerReads) {
    std::ifstream file(std::string(CONTENT_API) + "/battle.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto boosts = Rules::ReadBoosts(text.str());
    // An assertion, because the lines below index three entries and a shorter list must stop the
    // test here.
    ASSERT_EQ(boosts.size(), 3u);
    EXPECT_EQ(boosts[0].consumingBp, 1);
    EXPECT_EQ(boosts[0].boostValue, 1);
    EXPECT_EQ(boosts[1].consumingBp, 2);
    EXPECT_EQ(boosts[1].boostValue, 3);
    EXPECT_EQ(boosts[2].consumingBp, 3);
    EXPECT_EQ(boosts[2].boostValue, 5);
    // Text that does not parse gives an empty list instead of an exception, and an entry with a
    // battlePoint of 0 is left out.
    EXPECT_TRUE(Rules::ReadBoosts("not json").empty());
    EXPECT_TRUE(Rules::ReadBoosts(R"({"boosts": [{"battlePoint": 0, "multiplier": 2}]})").empty());
}

TEST(RehearsalDetailRules, PreviewIsSinglePrecisionAndTruncated) {
    struct Case {
        const char* what;
        int current, boost;
        float power;
        int additional, projected;
    };
    // In the first row 3 * 250.5 is 751.5, cut to 751, and 100 + 751.5 is 851.5, cut to 851. In
    // the second the projected damage stays at 16777216 although the additional damage is 1, so
    // the sum is made in float before it is cut, not from two ints. In the third 5 * 0.39 is about
    // 1.95, which rounding would turn into 2.
    for (const Case& c : {Case{"plain", 100, 3, 250.5f, 751, 851},
                          // 16777217 is not a float: single precision gives 16777216, double 16777217.
                          Case{"float, not double", 16777216, 1, 1.0f, 1, 16777216},
                          Case{"truncated toward zero", 0, 5, 0.39f, 1, 1}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Rules::AdditionalDamage(c.boost, c.power), c.additional);
        EXPECT_EQ(Rules::ProjectedDamage(c.current, c.boost, c.power), c.projected);
    }
    EXPECT_TRUE(Rules::IsGoodReaction(500, 1, 500.0f, 1000)) << "exactly the hp is enough";
    EXPECT_FALSE(Rules::IsGoodReaction(499, 1, 500.0f, 1000));
}

TEST(RehearsalDetailRules, StartChecksInOrder) {
    using Check = Rules::StartCheck;
    struct Case {
        const char* what;
        bool full;
        int bp, cost;
        bool tutorial;
        Check expected;
    };
    // The first row also has 0 BP against a cost of 3 and the tutorial flag set, so its result
    // shows that the check for a full deck wins over the others.
    for (const Case& c : {Case{"not full comes first", false, 0, 3, true, Check::NOT_FULL},
                          Case{"BP equal to the cost", true, 3, 3, false, Check::PLAY},
                          Case{"BP short", true, 2, 3, false, Check::BP_SHORT},
                          Case{"tutorial reports its step", true, 3, 1, true, Check::TUTORIAL}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Rules::CheckStart(c.full, c.bp, c.cost, c.tutorial), c.expected);
    }
}

TEST(RehearsalDetailRules, PostCarriesTheEscapeTimeOnlyWhileTimeWasLeftAndTheItemOnlyWhenSelectable) {
    Logic::Raid main{.id = 4, .masterId = 2, .level = 3};
    main.escapedAt = "2026-12-22 13:00:00";
    auto post = Rules::BuildPost(2, main, true, 3, 1, true);
    EXPECT_EQ(post.masterId, 2);
    EXPECT_EQ(post.battlePoint, 3);
    EXPECT_EQ(post.deckNo, 1);
    EXPECT_EQ(post.escapedAt, "2026-12-22 13:00:00");
    EXPECT_EQ(post.eventId, 0);
    EXPECT_FALSE(post.useSpecialEncountItem) << "a main raid never spends the item";
    // The raid still holds its escapedAt; the false flag alone empties the field in the post.
    EXPECT_EQ(Rules::BuildPost(2, main, false, 3, 1, false).escapedAt, "");

    Logic::Raid event{.id = 5, .masterId = 1, .level = 1, .eventId = 7};
    post = Rules::BuildPost(1, event, false, 1, 2, true);
    EXPECT_EQ(post.eventId, 7);
    EXPECT_TRUE(post.useSpecialEncountItem);

    // The wish to use the item counts only in the SELECT status; the other two statuses override
    // it.
    EXPECT_TRUE(Rules::UsesSpecialEncountItem(Status::SELECT, true));
    EXPECT_FALSE(Rules::UsesSpecialEncountItem(Status::EFFECT_CONTINUING, true));
    EXPECT_FALSE(Rules::UsesSpecialEncountItem(Status::SPECIAL_REHEARSAL_LOCKED, true));
    // With both flags set, locked wins over a continuing effect.
    EXPECT_EQ(Rules::PsylliumStatusOf(true, true), Status::SPECIAL_REHEARSAL_LOCKED);
    EXPECT_EQ(Rules::PsylliumStatusOf(false, true), Status::EFFECT_CONTINUING);
    EXPECT_EQ(Rules::PsylliumStatusOf(false, false), Status::SELECT);
}

TEST(RehearsalDetailRules, TeamPowerIsWrittenShortest) {
    // The text has just the digits needed: no trailing .0 for 932, and 0.1 without the extra
    // digits that the float shows when widened to double.
    EXPECT_EQ(Rules::DeckPowerText(932.0f), "932");
    EXPECT_EQ(Rules::DeckPowerText(932.5f), "932.5");
    EXPECT_EQ(Rules::DeckPowerText(0.1f), "0.1");
}

}  // namespace
