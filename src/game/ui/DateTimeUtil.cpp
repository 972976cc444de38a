/*
 * Compares server time with term bounds and finds the latest daily reset. The reset moment is kept
 * in a static shared by all callers and is worked out again once it is a full day old.
 */
#include "ui/DateTimeUtil.h"

#include "net/api/GameDateTime.h"

namespace Utils {

bool DateTimeUtil::IsInTerm(std::string_view startAt, std::string_view endAt) {
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    bool result = true;
    if (auto start = Engine::DateTime::TryParse(startAt)) result = now >= *start;
    if (auto end = Engine::DateTime::TryParse(endAt)) result = result && now <= *end;
    return result;
}

Engine::DateTime DateTimeUtil::LastResetDateTime() {
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    // A cached moment later than now means the clock moved back: recompute.
    if (_lastResetDateTime && *_lastResetDateTime <= now && (now - *_lastResetDateTime).TotalDays() < 1.0) {
        return *_lastResetDateTime;
    }
    Engine::DateTime day = now.Date();
    // Before 05:00 the latest reset was yesterday's: at 03:00 on the 10th the result is 05:00 on
    // the 9th, and at 05:00 it is the 10th.
    if (now.Hour() < RESET_HOUR) day = day.AddDays(-1);
    _lastResetDateTime = Engine::DateTime(day.Year(), day.Month(), day.Day(), RESET_HOUR, 0, 0);
    return *_lastResetDateTime;
}

}  // namespace Utils
