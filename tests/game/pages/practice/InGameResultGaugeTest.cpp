/*
 * Checks how a gain in experience is cut into gauge segments and how LevelGauge plays them in
 * turn. GaugeSegments takes the experience before and after and a lookup from experience to level
 * span, so the tests pass small made-up level tables instead of master data. The runner gets its
 * output through the three callbacks of a GaugeView, and FakeGauge holds back the end of each
 * animation so that a test can look at the state between two segments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "pages/practice/InGameResultGauge.h"

namespace {

using InGameResult::GaugeSegment;
using InGameResult::LevelSpan;

// Levels of 100 experience each from 0: level n spans [100(n-1), 100n).
LevelSpan Even(int experience) {
    // 150 gives 150 / 100 + 1 = level 2 with the span 100 to 200. The end is exclusive: 200 itself
    // already reads as level 3.
    const int level = experience / 100 + 1;
    return {level, (level - 1) * 100, level * 100};
}

// Level 2 spans nothing: both it and level 3 begin at 100.
LevelSpan ZeroSpan(int experience) {
    // 99 reads as level 1 and 100 as level 3, so no experience ever reads as level 2.
    if (experience < 100) return {1, 0, 100};
    if (experience < 200) return {3, 100, 200};
    return {4, 200, 300};
}

// The expected values of one segment. levelUp is left out because the test derives it from the
// position. exp counts from the start of the level, experienceAfter is the total.
struct Segment {
    float from;
    float to;
    int exp;
    int span;
    int experienceAfter;
};

TEST(InGameResultGauge, SegmentsFillOneBarPerLevelGainedThenTheLastFill) {
    struct Case {
        const char* name;
        int before;
        int after;
        LevelSpan (*spanAt)(int);
        std::vector<Segment> expected;
    };
    // Traced for "one level": 150 lies 50 into the span 100 to 200, so the first bar runs from 0.5
    // to full and leaves 200. The second starts empty in the span 200 to 300 and ends at 30 / 100
    // = 0.3.
    const Case cases[] = {
        {"no gain: one segment from and to the same fill", 150, 150, Even, {{0.5f, 0.5f, 50, 100, 150}}},
        {"within a level", 120, 180, Even, {{0.2f, 0.8f, 80, 100, 180}}},
        {"one level", 150, 230, Even, {{0.5f, 1.0f, 100, 100, 200}, {0.0f, 0.3f, 30, 100, 230}}},
        {"three levels",
         50,
         340,
         Even,
         {{0.5f, 1.0f, 100, 100, 100},
          {0.0f, 1.0f, 100, 100, 200},
          {0.0f, 1.0f, 100, 100, 300},
          {0.0f, 0.4f, 40, 100, 340}}},
        {"onto a level's start", 90, 100, Even, {{0.9f, 1.0f, 100, 100, 100}, {0.0f, 0.0f, 0, 100, 100}}},
        // Level 2 is passed over: the bar fills once, and the count of levels does not ask for
        // a second bar that could not start higher.
        {"a level that spans nothing",
         50,
         150,
         ZeroSpan,
         {{0.5f, 1.0f, 100, 100, 100}, {0.0f, 0.5f, 50, 100, 150}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto segments = InGameResult::GaugeSegments(c.before, c.after, c.spanAt);
        ASSERT_EQ(segments.size(), c.expected.size());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(segments[i].from, c.expected[i].from);
            EXPECT_FLOAT_EQ(segments[i].to, c.expected[i].to);
            EXPECT_EQ(segments[i].exp, c.expected[i].exp);
            EXPECT_EQ(segments[i].span, c.expected[i].span);
            EXPECT_EQ(segments[i].experienceAfter, c.expected[i].experienceAfter);
            // Every segment but the last ends in a level-up.
            EXPECT_EQ(segments[i].levelUp, i + 1 < segments.size());
        }
    }
}

TEST(InGameResultGauge, ATableWithoutProgressEndsAfterTheLevelsGained) {
    // Every experience reads as level 1 up to 99 and as level 5 from 100, with no span at all.
    auto stuck = [](int experience) {
        // From 100 on, the next level also begins at 100, so following the table never gets past
        // that value. The number of levels gained has to end the loop: 5 - 1 = 4 bars plus the
        // last fill gives the limit of 5 segments.
        return experience < 100 ? LevelSpan{1, 0, 0} : LevelSpan{5, 100, 100};
    };
    const auto segments = InGameResult::GaugeSegments(10, 120, stuck);
    ASSERT_LE(segments.size(), 5u);
    EXPECT_FLOAT_EQ(segments.front().from, 1.0f) << "a level that spans nothing shows full";
    EXPECT_FALSE(segments.back().levelUp);
}

// A gauge whose animations wait until the test lets them end.
struct FakeGauge {
    std::vector<std::function<void()>> pending;
    std::vector<int> shown;
    std::vector<std::pair<int, int>> texts;
    InGameResult::GaugeView View() {
        InGameResult::GaugeView view;
        view.texts = [this](const GaugeSegment& s) { texts.emplace_back(s.exp, s.span); };
        // Ignores the fill values and only stores the callback, so a segment stays unfinished
        // until EndAnimation().
        view.animate = [this](float, float, std::function<void()> done) {
            pending.push_back(std::move(done));
        };
        view.show = [this](int experience) { shown.push_back(experience); };
        return view;
    }
    void EndAnimation() {
        // The callback is taken out of the list before it runs, because it may start the next
        // segment, which pushes a new entry into the same list.
        auto done = std::move(pending.back());
        pending.pop_back();
        done();
    }
};

TEST(InGameResultGauge, TheRunnerShowsTheWorkingCopyAfterEachSegmentAndEndsOnce) {
    FakeGauge gauge;
    InGameResult::LevelGauge run;
    int done = 0;
    run.Run(InGameResult::GaugeSegments(150, 230, Even), gauge.View(), [&] { ++done; });
    ASSERT_EQ(gauge.pending.size(), 1u);
    // The first segment's texts are set when the run starts, before its animation has ended.
    EXPECT_EQ(gauge.texts, (std::vector<std::pair<int, int>>{{100, 100}}));
    gauge.EndAnimation();
    // The end of the first segment shows the total of 200 and at once sets the texts of the
    // second, 30 of 100. done has to wait for the second end.
    EXPECT_EQ(gauge.shown, (std::vector<int>{200}));
    EXPECT_EQ(gauge.texts.back(), (std::pair<int, int>{30, 100}));
    EXPECT_EQ(done, 0);
    gauge.EndAnimation();
    EXPECT_EQ(gauge.shown, (std::vector<int>{200, 230}));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(run.IsComplete());
}

TEST(InGameResultGauge, ASkipStopsTheRunWhereItStands) {
    FakeGauge gauge;
    InGameResult::LevelGauge run;
    int done = 0;
    run.Run(InGameResult::GaugeSegments(50, 340, Even), gauge.View(), [&] { ++done; });
    // Complete() does not reach the callback stored in the fake, so the call below can deliver it
    // late, as a tween still running would.
    run.Complete();
    // A tween that was not killed still ends: it continues nothing.
    gauge.EndAnimation();
    EXPECT_TRUE(gauge.shown.empty());
    // Three more segments were left, yet the late end starts none of them.
    EXPECT_TRUE(gauge.pending.empty());
    EXPECT_EQ(done, 0) << "the skip shows the final state itself";
}

}  // namespace
