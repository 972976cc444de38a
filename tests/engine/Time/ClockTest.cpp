/*
 * Tests how Clock can be frozen, set, advanced and returned to real time. SetNow moves just the
 * wall clock, while Advance moves the wall and monotonic clocks by the same span. DateTime::Now
 * and DateTime::Today read the same faked time. The state is shared by the whole process, so the
 * fixture resets it after each test.
 */
#include "Time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ScopedTimeZone.h"

namespace Engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    // TearDown runs before the members are destroyed, so the clock is reset while the Japanese
    // time zone is still in force.
    void TearDown() override { Clock::Reset(); }
    ScopedTimeZone zone{JAPAN};
};

TEST_F(ClockTest, SetNowFreezesTheWallClockInLocalTime) {
    Clock::SetNow(DateTime(2024, 4, 1, 12, 0, 0));
    EXPECT_TRUE(Clock::IsFaked());
    EXPECT_EQ(Clock::Now(), DateTime(2024, 4, 1, 12, 0, 0));
    // Comparing two DateTime values ignores their Kind, so it needs a check of its own.
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 4, 1, 3, 0, 0));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::UnixSeconds(), DateTime(2024, 4, 1, 3, 0, 0, DateTimeKind::Utc).ToUnixSeconds());
    EXPECT_EQ(DateTime::Now(), Clock::Now());
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 4, 1));
    Clock::SetNow(DateTime(2024, 4, 1, 3, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::Now(), DateTime(2024, 4, 1, 12, 0, 0));
}

TEST_F(ClockTest, AdvanceMovesWallAndMonotonicClocksTogether) {
    Clock::SetNow(DateTime(2024, 4, 1, 23, 59, 0));
    double start = Clock::MonotonicSeconds();
    Clock::Advance(TimeSpan::FromSeconds(90.5));
    EXPECT_EQ(Clock::Now(), DateTime(2024, 4, 2, 0, 0, 30, 500));
    // The monotonic clock starts from the real one, so the difference carries its rounding.
    EXPECT_NEAR(Clock::MonotonicSeconds() - start, 90.5, 1e-6);
}

TEST_F(ClockTest, WallClockJumpLeavesTheMonotonicClockAlone) {
    Clock::SetNow(DateTime(2024, 4, 1));
    double start = Clock::MonotonicSeconds();
    Clock::SetNow(DateTime(2030, 1, 1));
    EXPECT_EQ(Clock::MonotonicSeconds(), start);
    Clock::SetNow(DateTime(2020, 1, 1));
    EXPECT_EQ(Clock::MonotonicSeconds(), start);
    EXPECT_EQ(Clock::Now(), DateTime(2020, 1, 1));
}

TEST_F(ClockTest, FakedMonotonicClockStandsStillBetweenAdvances) {
    // Advancing by nothing is enough to switch to faked time, starting from the current real time.
    Clock::Advance(TimeSpan::Zero);
    EXPECT_TRUE(Clock::IsFaked());
    double a = Clock::MonotonicSeconds();
    DateTime wall = Clock::Now();
    // volatile keeps the compiler from removing the loop, so real time passes between the two
    // readings.
    volatile double sink = 0;
    for (int i = 0; i < 1'000'000; ++i)
        sink = sink + i;
    EXPECT_EQ(Clock::MonotonicSeconds(), a);
    EXPECT_EQ(Clock::Now(), wall);
}

TEST_F(ClockTest, ResetReturnsToTheRealClocks) {
    Clock::SetNow(DateTime(2001, 1, 1));
    Clock::Reset();
    EXPECT_FALSE(Clock::IsFaked());
    auto real =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The two clocks are read at different moments, hence the tolerance of five seconds.
    EXPECT_NEAR(static_cast<double>(Clock::UnixSeconds()), static_cast<double>(real), 5.0);
    double a = Clock::MonotonicSeconds();
    double b = Clock::MonotonicSeconds();
    EXPECT_GE(b, a);
}

}  // namespace
}  // namespace Engine
