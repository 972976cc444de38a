/*
 * Checks Random with fixed seeds and with an injected source that returns chosen 32-bit values, so
 * that range limits can be hit exactly. Generator and source are global, and TearDown resets them
 * after each test.
 */
#include "Base/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::Reset(); }
};

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    Random::InitState(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(0, 1000));
    Random::InitState(1234);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[i]) << "draw " << i;
    Random::InitState(1235);
    std::vector<int> other;
    for (int i = 0; i < 50; ++i)
        other.push_back(Random::Range(0, 1000));
    EXPECT_NE(other, first);
}

// The upper end is excluded, so the largest raw value gives 6 in [3, 7). 0x80000000 is half the
// raw range and lands halfway, -10 + 10 = 0, where a remainder by 20 would give -2. The widest
// range has a span too big for an int, and an empty or reversed range returns its minimum.
TEST_F(RandomTest, IntRangeMapsTheExtremesOfTheSourceOntoItsEnds) {
    struct Case {
        std::uint32_t raw;
        int min, max, expected;
    } cases[] = {
        {0u, 3, 7, 3},
        {0xFFFFFFFFu, 3, 7, 6},
        {0x80000000u, -10, 10, 0},
        {0xFFFFFFFFu, INT32_MIN, INT32_MAX, INT32_MAX - 1},
        {0u, INT32_MIN, INT32_MAX, INT32_MIN},
        {12345u, 5, 5, 5},
        {12345u, 9, 2, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.raw << " in [" << c.min << ", " << c.max << ")");
        Random::SetSource([&] { return c.raw; });
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected);
    }
}

TEST_F(RandomTest, FloatRangeAndValueIncludeBothEnds) {
    Random::SetSource([] { return 0u; });
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.1f);
    Random::SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(Random::Value(), 1.0f);
    // Compared exactly: unlike the int version, the top end is included and must come out as 0.3f
    // itself, not a rounded neighbour.
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
}

TEST_F(RandomTest, SeededIntDrawsStayInRangeAndReachEveryValue) {
    Random::InitState(7);
    int seen[6] = {};
    for (int i = 0; i < 600; ++i) {
        int v = Random::Range(-2, 4);
        // These stop the test before a value outside the range could index past `seen`, where -2
        // maps to 0 and 3 to 5.
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++seen[v + 2];
    }
    for (int count : seen)
        EXPECT_GT(count, 50);
}

TEST_F(RandomTest, InitStateDropsAnInjectedSource) {
    Random::SetSource([] { return 0u; });
    Random::InitState(99);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 4; ++i)
        draws.push_back(Random::NextUInt());
    // If the injected source were still in use, all four draws would be 0.
    EXPECT_NE(draws, (std::vector<std::uint32_t>(4, 0u)));
}

}  // namespace
}  // namespace Engine
