/*
 * Pins down the friend list's time labels, gift arrival day, sorting and history headings by
 * calling the rule functions with fixed times. No clock is read: the current time is passed in
 * where a rule needs it. Lists are boiled down to short strings of player ids, so one comparison
 * checks a whole order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/friend/FriendRules.h"

namespace {

using Page::Friend::ArrivalDay;
using Page::Friend::HistoryList;
using Page::Friend::RelativeTime;
using Page::Friend::SortFriends;

// The parse result is dereferenced without a check, so the text must be a readable time.
Engine::DateTime At(const char* text) {
    return *Engine::DateTime::TryParse(text);
}

TEST(FriendRules, RelativeTimeNamesTheLargestPartAndCapsAtTwoWeeks) {
    struct Case {
        Engine::OptionalText at;
        const char* text;
    };
    // Exactly 13 days still reads as 13, while 13 days and one hour already gives the capped text.
    // Smaller parts are cut, not rounded: 90 seconds is 1 minute.
    const Case cases[] = {
        {std::string("2026-12-07 12:00:00"), "13日前"},
        {std::string("2026-12-07 11:00:00"), "14日以上"},
        {std::string("2026-12-19 11:00:00"), "1日前"},
        {std::string("2026-12-20 09:30:00"), "2時間前"},
        {std::string("2026-12-20 11:58:30"), "1分前"},
        {std::string("2026-12-20 11:59:01"), "59秒前"},
        // The device clock ahead of the server's: no time has passed yet.
        {std::string("2026-12-20 12:00:02"), "0秒前"},
        {std::string(""), ""},
        {std::nullopt, ""},
        {std::string("not a time"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.value_or("(none)"));
        EXPECT_EQ(RelativeTime(c.at, At("2026-12-20 12:00:00")), c.text);
    }
}

TEST(FriendRules, GiftsArriveTheSameDayBeforeFiveAndTheNextDayFromFive) {
    EXPECT_EQ(ArrivalDay(At("2026-12-20 04:59:59")), "2026/12/20");
    EXPECT_EQ(ArrivalDay(At("2026-12-20 05:00:00")), "2026/12/21");
    // The next day is a calendar step, here across the year's end, and month and day carry no
    // leading zero.
    EXPECT_EQ(ArrivalDay(At("2026-12-31 23:00:00")), "2027/1/1");
}

Logic::Friend Record(const char* id, const char* login, int level, int relation) {
    Logic::Friend f;
    f.playerId = std::string(id);
    f.loginAt = std::string(login);
    f.levelId = level;
    f.friendLevelId = relation;
    return f;
}

std::string Order(const std::vector<Logic::Friend>& list) {
    std::string ids;
    for (const auto& f : list)
        ids += f.playerId.value_or("?");
    return ids;
}

TEST(FriendRules, EachSortKeyAndOrderKeepsTiesInTheirOrder) {
    // a and c tie on rank, b and c on relation, a and d on login.
    const std::vector<Logic::Friend> list = {
        Record("a", "2026-12-20 10:00:00", 5, 1), Record("b", "2026-12-19 10:00:00", 9, 2),
        Record("c", "2026-12-18 10:00:00", 5, 2), Record("d", "2026-12-20 10:00:00", 1, 3)};
    struct Case {
        int key;
        bool descending;
        const char* order;
    };
    // Descending is not ascending reversed, since ties keep their list order: login gives "cbad"
    // and "adbc", with a before d both times. The unknown key 7 leaves the list alone.
    const Case cases[] = {
        {0, false, "cbad"}, {0, true, "adbc"}, {1, false, "dacb"}, {1, true, "bacd"},
        {2, false, "abcd"}, {2, true, "dbca"}, {7, true, "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.descending ? " desc" : " asc"));
        // Sorting a fresh copy keeps one case's order from deciding the next one's ties.
        auto sorted = list;
        SortFriends(sorted, c.key, c.descending);
        EXPECT_EQ(Order(sorted), c.order);
    }
}

TEST(FriendRules, TheHistoryPutsADateHeadingAboveEachDayNewestFirst) {
    std::vector<Logic::Friend> records;
    for (const char* at :
         {"2026-12-18 09:00:00", "2026-12-20 08:00:00", "2026-12-18 22:00:00", "2026-12-20 08:00:00"}) {
        Logic::Friend f;
        f.createdAt = std::string(at);
        // The id is the day plus the record's index, so "203" is the fourth record, from the 20th.
        f.playerId = std::string(at).substr(8, 2) + std::to_string(records.size());
        records.push_back(f);
    }
    const auto list = HistoryList(records);
    std::vector<std::string> shown;
    for (const auto& f : list)
        shown.push_back(f.isFake ? "[" + f.createdAt->substr(0, 10) + "]" : f.playerId.value_or(""));
    EXPECT_EQ(shown, (std::vector<std::string>{"[2026-12-20]", "201", "203", "[2026-12-18]", "182", "180"}));
}

}  // namespace
