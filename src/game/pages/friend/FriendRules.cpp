/*
 * Turns friend records and times into what the friend page shows: relative times, a history list
 * with date headings, sorted lists, a gift's arrival day and a capped list of ids. The functions
 * share no state and take the current time as an argument, so the same input gives the same
 * result.
 */
#include "pages/friend/FriendRules.h"

#include <algorithm>

#include "Text/Format.h"
#include "Time/TimeSpan.h"

namespace Page::Friend {

namespace {

constexpr int RESET_HOUR = 5;
// Exactly 13 days still reads 13日前; a longer span, even by a second, reads 14日以上.
constexpr double OVER_DAYS = 13.0;

std::string DateOf(const Engine::OptionalText& text) {
    const auto at = Engine::DateTime::TryParse(text.value_or(""));
    return at ? at->ToString("yyyy-MM-dd") : std::string();
}

}  // namespace

std::string RelativeTime(const Engine::OptionalText& dateText, Engine::DateTime now) {
    if (!dateText || dateText->empty()) return {};
    const auto at = Engine::DateTime::TryParse(*dateText);
    if (!at) return {};
    Engine::TimeSpan span = now - *at;
    if (span.Ticks() < 0) span = Engine::TimeSpan();
    if (span.TotalDays() > OVER_DAYS) return "14日以上";
    if (span.Days() >= 1) return Engine::Format("{0}日前", span.Days());
    if (span.Hours() >= 1) return Engine::Format("{0}時間前", span.Hours());
    if (span.Minutes() >= 1) return Engine::Format("{0}分前", span.Minutes());
    return Engine::Format("{0}秒前", span.Seconds());
}

std::vector<Logic::Friend> HistoryList(std::vector<Logic::Friend> records) {
    std::stable_sort(records.begin(), records.end(), [](const Logic::Friend& a, const Logic::Friend& b) {
        // Compares the raw text, so newest first holds as long as the timestamps share a format
        // that sorts as text. A record without a time counts as "" and goes last.
        return a.createdAt.value_or("") > b.createdAt.value_or("");
    });
    std::vector<Logic::Friend> list;
    std::string day;
    // An unreadable date gives "", the same as the initial day; without this flag such a first
    // record would get no heading.
    bool first = true;
    for (auto& record : records) {
        const std::string date = DateOf(record.createdAt);
        if (first || date != day) {
            Logic::Friend heading;
            heading.isFake = true;
            heading.createdAt = record.createdAt;
            list.push_back(std::move(heading));
            day = date;
            first = false;
        }
        list.push_back(std::move(record));
    }
    return list;
}

void SortFriends(std::vector<Logic::Friend>& list, int filter, bool descending) {
    const auto by = [&](auto key) {
        std::stable_sort(list.begin(), list.end(), [&](const Logic::Friend& a, const Logic::Friend& b) {
            // Swapping the operands, not negating the result, keeps ties in order when descending.
            return descending ? key(b) < key(a) : key(a) < key(b);
        });
    };
    switch (filter) {
        case 0:
            by([](const Logic::Friend& f) { return f.loginAt.value_or(""); });
            break;
        case 1:
            by([](const Logic::Friend& f) { return f.levelId; });
            break;
        case 2:
            by([](const Logic::Friend& f) { return f.friendLevelId; });
            break;
        default:
            break;
    }
}

std::string ArrivalDay(Engine::DateTime now) {
    // At 04:59 on the 10th this gives the 10th, at 05:00 the 11th.
    const Engine::DateTime day = now.Hour() < RESET_HOUR ? now.Date() : now.Date().AddDays(1);
    return day.ToString("yyyy/M/d");
}

std::vector<std::string> FirstIds(const std::vector<Logic::Friend>& list, int room) {
    std::vector<std::string> ids;
    for (const auto& record : list) {
        if (static_cast<int>(ids.size()) >= room) break;
        ids.push_back(record.playerId.value_or(""));
    }
    return ids;
}

}  // namespace Page::Friend
