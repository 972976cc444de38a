#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Time/DateTime.h"

class User;

namespace Page::ItemList {

// One entry of the item list: a point, a ticket or an item the player owns.
struct UserItem {
    int assetId = 0;
    int masterId = 0;
    int number = 0;
    int eventId = 0;
    // The expiry time of a ticket; none for other entries.
    std::optional<std::string> deletedAt;
};

inline constexpr int NUMBER_OF_CELLS_PER_ROW = 5;
inline constexpr int ICON_NUMBER_LIMIT = 99999;

// Friend points, training points, unexpired tickets in stored order, then items by master id
// (stable), each as the page lists it.
std::vector<UserItem> BuildItemList(const User& user, const Engine::DateTime& now);
// Rows of five for `count` entries.
int RowCount(int count);

// The time left of a ticket: "{d}日 {h}時間", "{h}時間 {m}分", "{m}分", or "期限切れ" (with
// `showCaption` false) once under a second is left or the time is unreadable.
struct TimeLeft {
    std::string text;
    bool showCaption = true;
};
TimeLeft TimeLeftText(const std::string& deletedAt, const Engine::DateTime& now);

}  // namespace Page::ItemList
