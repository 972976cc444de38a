/*
 * Checks Color32 against the floating-point Color: the 256 byte values survive the trip out and
 * back, and chosen floats round, clamp or become 0.
 */
#include "Math/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

TEST(Color32, EveryByteSurvivesARoundTripThroughColor) {
    // The counter is an int because a byte would wrap from 255 to 0 and never end the loop.
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        Color32 c{b, b, b, b};
        EXPECT_EQ(Color32::From(c.ToColor()), c) << v;
    }
}

TEST(Color32, FromRoundsToNearestAndClampsOutOfRangeAndNaN) {
    struct Case {
        float in;
        std::uint8_t out;
    } cases[] = {
        {0.5f, 128},
        {0.2f, 51},
        {1.0f / 255.0f * 0.49f, 0},
        {1.0f / 255.0f * 0.51f, 1},
        {-0.5f, 0},
        {1.5f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Color32::From({c.in, 0, 0, 1}).r, c.out);
    }
}

}  // namespace
}  // namespace Engine
