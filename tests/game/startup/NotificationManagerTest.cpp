/*
 * Checks the reminders the client leaves behind when it goes to the background, then the
 * file-backed service that keeps such a schedule between runs. The NotificationManagerTest cases
 * put rows into LocalData::User->Setting, pause the app for a frame and read what reached the
 * installed fake. The FileLocalNotificationsTest cases use no fixture: they write a schedule
 * through one FileLocalNotifications object, or by hand, and read it back through another on the
 * same path. The user data, the installed service and the clock are shared static state, so each
 * has to be set before use and put back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "Core/Application.h"
#include "HeadlessApp.h"
#include "Notifications/LocalNotifications.h"
#include "Time/Clock.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "startup/NotificationManager.h"

namespace {

using Platform::Notifications::FakeLocalNotifications;
using SettingType = Zelvin::Game::EnumList::SettingType;

class NotificationManagerTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        SetWallClock(Engine::DateTime(2031, 1, 2, 3, 4, 5));
        // Drops any shared GameDateTime instance, so that one left by an earlier test cannot shift
        // the Now() that Remind builds on.
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        // The fake goes in before Initialize, so that whatever the manager sends during its start
        // reaches the fake.
        Platform::Notifications::LocalNotifications::Install(fake);
        LocalData::User = std::make_shared<User>();
        LocalData::User->playerId = "p1";
        NotificationManager::Instance()->Initialize();
        // Forgets calls recorded during Initialize; the tests look at the first call, or expect no
        // call, counted from here.
        fake->calls.clear();
    }
    void TearDown() override {
        Platform::Notifications::LocalNotifications::Install(nullptr);
        LocalData::User.reset();
        HeadlessApp::TearDown();
    }
    static void Remind(SettingType type, double secondsAhead, int value = 1) {
        User::UserSetting row;
        row.masterId = static_cast<int>(type);
        row.value = value;
        // The format has no fraction, so an alarm lands on a whole second: from 03:04:05, 300 s
        // ahead is stored as 03:09:05, and 0.4 s ahead as 03:04:05 again, which leaves no delay.
        row.alarmAt =
            Zelvin::Game::GameDateTime::Now().AddSeconds(secondsAhead).ToString("yyyy-MM-dd HH:mm:ss");
        LocalData::User->Setting.push_back(std::make_shared<User::UserSetting>(row));
    }
    std::shared_ptr<FakeLocalNotifications> fake = std::make_shared<FakeLocalNotifications>();
};

TEST_F(NotificationManagerTest, GoingToTheBackgroundReplacesTheRemindersSoonestFirst) {
    Remind(SettingType::BATTLE_POINT, 600);
    Remind(SettingType::ACTION_POINT, 300);
    Remind(SettingType::MIMAWARI, 0.4);               // whole seconds 0: none
    Remind(SettingType::DISABLED_LATE_AT_NIGHT, 50);  // no reminder of this kind
    Engine::Application::SetPaused(true);
    Step();
    // Two of the four rows survive. The row 300 s ahead was added second but takes id 1, so ids
    // follow the alarm time and not the order of the rows.
    ASSERT_EQ(fake->pending.size(), 2u);
    EXPECT_EQ(fake->pending[0].id, 1);
    EXPECT_EQ(fake->pending[1].id, 2);
    EXPECT_EQ(fake->delays[0], 300);
    EXPECT_EQ(fake->pending[0].title, "ガラマヴ");
    EXPECT_EQ(fake->pending[0].profile, "gold_notification_profile");
    EXPECT_EQ(fake->pending[0].text, "AP全回復❤️王子たちと練習しよう✨");
    // The cancel has to come before the scheduling, or it would wipe the new reminders as well.
    EXPECT_EQ(fake->calls.front(), "CancelAll");

    // Back and away again: replaced, not added.
    Engine::Application::SetPaused(false);
    // A frame runs in the foreground before the second pause, so the app goes through a real
    // return and not two pauses in a row.
    Step();
    Engine::Application::SetPaused(true);
    Step();
    // Keeping the earlier pair would give 4 here.
    EXPECT_EQ(fake->pending.size(), 2u);
}

TEST_F(NotificationManagerTest, NoPlayerIdSchedulesNothing) {
    LocalData::User->playerId = "";
    Remind(SettingType::ACTION_POINT, 90.5);
    Engine::Application::SetPaused(true);
    Step();
    // Without a player id not even CancelAll is sent, although the row itself lies in the future.
    EXPECT_TRUE(fake->calls.empty());
}

TEST(FileLocalNotificationsTest, ScheduleOutlivesTheProcessAndFallsDue) {
    TestSupport::TempDir dir;
    // The folder "n" is not made here, so the service has to create it for the second object to
    // find the schedule.
    const std::string file = (dir.Path() / "n" / "schedule.json").string();
    Engine::Clock::SetNow(Engine::DateTime(2031, 1, 1, 12, 0, 0));
    {
        // This scope ends the first service before the next one opens the file, which stands in
        // for the process ending; only what was written to disk carries over.
        Platform::Notifications::FileLocalNotifications service(file);
        Platform::Notifications::ScheduledNotification n;
        n.id = 1;
        n.title = "t";
        n.text = "AP";
        // Counted from the clock set above, this one falls due at 12:01:30, one second before the
        // second Deliver below.
        service.ScheduleAfter(n, 90);
        n.id = 8;
        service.ScheduleRepeating(n, Engine::DateTime(2031, 1, 1, 12, 0, 30), 60);
    }
    Platform::Notifications::FileLocalNotifications again(file);
    ASSERT_EQ(again.Pending().size(), 2u);
    EXPECT_TRUE(again.Deliver(Engine::DateTime(2031, 1, 1, 12, 0, 10)).empty());
    auto due = again.Deliver(Engine::DateTime(2031, 1, 1, 12, 1, 31));
    // 12:00:10 lies before both times, and 12:01:31 after both, so each entry is handed out once.
    ASSERT_EQ(due.size(), 2u);
    // The repeating one stays, moved past now.
    ASSERT_EQ(again.Pending().size(), 1u);
    EXPECT_EQ(again.Pending()[0].id, 8);
    EXPECT_GT(again.Pending()[0].fireAt, Engine::DateTime(2031, 1, 1, 12, 1, 31));
    again.CancelAll();
    // A third object reads the file afresh, which shows that CancelAll reached the disk and not
    // just the memory of `again`.
    EXPECT_TRUE(Platform::Notifications::FileLocalNotifications(file).Pending().empty());
    Engine::Clock::Reset();
}

// A schedule file of another version or damaged in place: entries of the wrong shape are
// dropped, the rest kept, and nothing is thrown out of the start-up. A title that is not UTF-8
// (from outside text) still stores.
TEST(FileLocalNotificationsTest, OddFilesAndTextsNeitherThrowNorLoseTheGoodEntries) {
    TestSupport::TempDir dir;
    const std::string file = (dir.Path() / "schedule.json").string();
    // The valid entry placed beside the bad ones; where it is present and complete, it is the one
    // expected to remain.
    const std::string good = R"({"id":5,"title":"ok","fireAt":"2031-01-01 12:00:00"})";
    struct Case {
        const char* name;
        std::string text;
        std::size_t pending;
        int badge;
    };
    // The badge and the list are judged apart: a badge of "3" reads as 0 while the good entry
    // stays, and a list that is no list still leaves badge 1. One bad button drops its whole
    // entry. The id 2147483648 is one above the largest 32-bit int, so it is dropped and not
    // wrapped.
    const Case cases[] = {
        {"badge of the wrong type", R"({"badge":"3","pending":[)" + good + "]}", 1, 0},
        {"id of the wrong type",
         R"({"badge":2,"pending":[{"id":"5","fireAt":"2031-01-01 12:00:00"},)" + good + "]}", 1, 2},
        {"title of the wrong type",
         R"({"pending":[{"id":6,"title":[1],"fireAt":"2031-01-01 12:00:00"},)" + good + "]}", 1, 0},
        {"button of the wrong type",
         R"({"pending":[{"id":6,"buttons":[{"id":1}],"fireAt":"2031-01-01 12:00:00"}]})", 0, 0},
        {"numbers out of range",
         R"({"badge":1e30,"pending":[{"id":2.2e28,"fireAt":"2031-01-01 12:00:00"},{"id":2147483648,"fireAt":"2031-01-01 12:00:00"},)" +
             good + "]}",
         1, 0},
        {"pending not a list", R"({"badge":1,"pending":{"a":1}})", 0, 1},
        {"not an object", "[1,2]", 0, 0},
        {"cut short", R"({"pending":[)" + good.substr(0, 20), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the service reads it; trunc keeps the tail of a longer earlier case out.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        // The optional lets the constructor run inside ASSERT_NO_THROW while the object stays in
        // scope for the checks after it.
        std::optional<Platform::Notifications::FileLocalNotifications> read;
        ASSERT_NO_THROW(read.emplace(file));
        EXPECT_EQ(read->Pending().size(), c.pending);
        EXPECT_EQ(read->BadgeNumber(), c.badge);
    }

    // The file still holds the cut-short text of the last case, so this also saves over a damaged
    // schedule.
    Platform::Notifications::FileLocalNotifications service(file);
    service.CancelAll();
    Platform::Notifications::ScheduledNotification n;
    n.id = 9;
    // The bytes ff and fe never occur in UTF-8, so a strict JSON writer would refuse this title.
    n.title = std::string("bad \xff\xfe text");
    ASSERT_NO_THROW(service.ScheduleAfter(n, 60));
    Platform::Notifications::FileLocalNotifications again(file);
    ASSERT_EQ(again.Pending().size(), 1u);
    EXPECT_EQ(again.Pending()[0].id, 9);
}

}  // namespace
