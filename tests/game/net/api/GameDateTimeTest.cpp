/*
 * Drives the game clock through fixed device times and server answers, and checks what it then
 * reads. GameDateTime keeps one shared instance, so the fixture drops it around each test and
 * restores the engine clock at the end. Tests set the wall clock first, hand a time to Reset, then
 * compare Now with an exact value. Equality works because time here moves only through
 * Clock::Advance.
 */
#include "net/api/GameDateTime.h"

#include <gtest/gtest.h>

#include "ApiTestSupport.h"
#include "HeadlessApp.h"
#include "Time/Clock.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Zelvin::Game::GameDateTime;

class GameDateTimeTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // An offset left by an earlier test would otherwise shift the first Now of this one.
        GameDateTime::SetInstance(nullptr);
    }
    void TearDown() override {
        GameDateTime::SetInstance(nullptr);
        Engine::Clock::Reset();
        HeadlessApp::TearDown();
    }
};

TEST_F(GameDateTimeTest, BeforeAnyAnswerNowIsTheDeviceClock) {
    SetWallClock(DateTime(2030, 5, 6, 7, 8, 9));
    EXPECT_EQ(GameDateTime::Now(), DateTime(2030, 5, 6, 7, 8, 9));
    EXPECT_EQ(GameDateTime::diff(), TimeSpan());
}

TEST_F(GameDateTimeTest, AFastDeviceClockReadsTheServerTimeAndRunsOn) {
    SetWallClock(DateTime(2030, 5, 6, 7, 18, 9));
    ASSERT_TRUE(GameDateTime::Reset("2030-05-06 07:08:09").Ok());
    EXPECT_EQ(GameDateTime::Now(), DateTime(2030, 5, 6, 7, 8, 9));
    // The difference is device minus server: 07:18:09 less 07:08:09 gives plus ten minutes, so a
    // fast device has a positive value and Now subtracts it.
    EXPECT_EQ(GameDateTime::diff(), TimeSpan::FromMinutes(10));
    Engine::Clock::Advance(TimeSpan::FromSeconds(60));
    EXPECT_EQ(GameDateTime::Now(), DateTime(2030, 5, 6, 7, 9, 9));
}

TEST_F(GameDateTimeTest, ChangingTheDeviceClockAfterAnAnswerDoesNotMoveNow) {
    SetWallClock(DateTime(2030, 5, 6, 7, 8, 9));
    ASSERT_TRUE(GameDateTime::Reset("2030-05-06 12:00:00").Ok());
    // A time-zone change or a clock edit: the wall clock jumps, the monotonic clock does not.
    Engine::Clock::SetNow(DateTime(2030, 5, 7, 1, 0, 0));
    EXPECT_EQ(GameDateTime::Now(), DateTime(2030, 5, 6, 12, 0, 0));
    Engine::Clock::Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(GameDateTime::Now(), DateTime(2030, 5, 6, 12, 0, 30));
}

TEST_F(GameDateTimeTest, AnUnreadableTimeKeepsThePreviousOffset) {
    SetWallClock(DateTime(2030, 5, 6, 7, 8, 9));
    ASSERT_TRUE(GameDateTime::Reset("2030-05-06 08:08:09").Ok());
    // Each text breaks the expected form differently: nothing at all, a T separator, missing
    // leading zeros, a word, and an hour out of range. The device reads 07:08:09, so an offset
    // lost on failure would show as one hour less.
    for (const char* text :
         {"", "2030-05-06T08:08:09", "2030-5-6 8:08:09", "yesterday", "2030-05-06 25:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(GameDateTime::Reset(text).Ok());
        EXPECT_EQ(GameDateTime::Now(), DateTime(2030, 5, 6, 8, 8, 9));
    }
}

TEST_F(GameDateTimeTest, ATimestampIsTakenInLocalTime) {
    SetWallClock(DateTime(2030, 5, 6, 7, 8, 9));
    // The typed zero selects the timestamp overload instead of the text one.
    GameDateTime::Reset(std::uint64_t{0});
    EXPECT_EQ(GameDateTime::Now(),
              DateTime::SpecifyKind(DateTime::UnixEpoch.ToLocalTime(), Engine::DateTimeKind::Unspecified));
}

}  // namespace
