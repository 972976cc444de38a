#pragma once

#include <string>
#include <vector>

#include "Json/Json.h"
#include "Time/DateTime.h"
#include "model/Friend.h"

namespace Page::Friend {

// How long ago `dateText` was at `now`, as rows and popups write it; empty for no time. A time
// after `now` (the device clock ahead of the server's) counts as no time passed.
[[nodiscard]] std::string RelativeTime(const Engine::OptionalText& dateText, Engine::DateTime now);

// The history list: the records newest first (ties keep their order), a date heading before the
// first record of each day.
[[nodiscard]] std::vector<Logic::Friend> HistoryList(std::vector<Logic::Friend> records);

// Sorts by the sort key (0 last login, 1 rank, 2 relation), equal keys keeping their order;
// another key leaves the list as it is.
void SortFriends(std::vector<Logic::Friend>& list, int filter, bool descending);

// The day a gift sent at `now` arrives: that day before 05:00, else the next, as "yyyy/M/d".
[[nodiscard]] std::string ArrivalDay(Engine::DateTime now);

// The player ids of `list` in order, at most `room` of them (none without room).
[[nodiscard]] std::vector<std::string> FirstIds(const std::vector<Logic::Friend>& list, int room);

}  // namespace Page::Friend
