/*
 * Turns the user's holdings into one flat list of entries and works out the row count and expiry
 * text the page shows. The current time is passed in, so the results depend on the arguments
 * alone.
 */
#include "pages/menu/ItemList.h"

#include <algorithm>
#include <cmath>

#include "model/User.h"

namespace Page::ItemList {
namespace {

constexpr int POINT = 3;
constexpr int ITEM = 4;
constexpr int TICKET = 5;
constexpr int EVENT_ITEM = 13;
constexpr int TRAINING_POINT = 304;
constexpr int FRIEND_POINT = 305;

}  // namespace

std::vector<UserItem> BuildItemList(const User& user, const Engine::DateTime& now) {
    std::vector<UserItem> list;
    if (user.friend_ > 0) list.push_back({POINT, FRIEND_POINT, user.friend_, 0, std::nullopt});
    if (user.training > 0) list.push_back({POINT, TRAINING_POINT, user.training, 0, std::nullopt});
    for (const auto& ticket : user.Ticket) {
        // A ticket with no expiry, an unreadable one, or one equal to `now` is left out. Each
        // remaining ticket becomes its own entry with a count of 1, even when master ids repeat.
        if (!ticket || !ticket->expiredAt) continue;
        auto expiry = Engine::DateTime::TryParse(*ticket->expiredAt);
        if (expiry && *expiry > now) list.push_back({TICKET, ticket->masterId, 1, 0, ticket->expiredAt});
    }
    std::vector<User::UserItem> items;
    for (const auto& item : user.Item) {
        if (item) items.push_back(*item);
    }
    std::stable_sort(items.begin(), items.end(), [](const User::UserItem& a, const User::UserItem& b) {
        return a.masterId < b.masterId;
    });
    for (const auto& item : items) {
        list.push_back(
            {item.eventId > 0 ? EVENT_ITEM : ITEM, item.masterId, item.number, item.eventId, std::nullopt});
    }
    return list;
}

int RowCount(int count) {
    // The division is done in double so that a partial row counts: 11 entries give 2.2, hence 3
    // rows, while 0 gives 0.
    return static_cast<int>(std::ceil(static_cast<double>(count) / NUMBER_OF_CELLS_PER_ROW));
}

TimeLeft TimeLeftText(const std::string& deletedAt, const Engine::DateTime& now) {
    auto expiry = Engine::DateTime::TryParse(deletedAt);
    if (!expiry) return {"期限切れ", false};
    const Engine::TimeSpan left = *expiry - now;
    // The two largest units are kept and the rest is dropped: 1 day, 3 hours and 40 minutes reads
    // "1日 3時間". A time already past fails both unit checks and ends at the seconds test.
    if (left.Days() >= 1)
        return {std::to_string(left.Days()) + "日 " + std::to_string(left.Hours()) + "時間"};
    if (left.Hours() >= 1)
        return {std::to_string(left.Hours()) + "時間 " + std::to_string(left.Minutes()) + "分"};
    if (left.TotalSeconds() < 1.0) return {"期限切れ", false};
    return {std::to_string(left.Minutes()) + "分"};
}

}  // namespace Page::ItemList
