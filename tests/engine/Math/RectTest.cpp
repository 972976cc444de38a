/*
 * Pins down the edges of Rect, given as x, y, width and height: the minimum edges belong to it,
 * the maximum edges do not, and touching is not overlapping.
 */
#include "Math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rect, ContainsIncludesMinimumEdgesAndExcludesMaximumEdges) {
    Rect r{10, 20, 100, 50};
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},     {{109.99f, 69.99f}, true}, {{110, 40}, false}, {{50, 70}, false},
        {{9.99f, 40}, false}, {{50, 19.99f}, false},     {{60, 45}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(r.Contains(c.p), c.inside);
    }
    // With no size the minimum corner lies on the excluded maximum edge, so even that point is
    // outside.
    EXPECT_FALSE((Rect{0, 0, 0, 0}).Contains({0, 0}));
    EXPECT_FALSE((Rect{10, 10, -5, -5}).Contains({7, 7}));
}

TEST(Rect, OverlapsNeedsSharedAreaNotASharedEdge) {
    Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({9, 9, 5, 5}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(r.Overlaps({0, -5, 5, 5}));
}

}  // namespace
}  // namespace Engine
