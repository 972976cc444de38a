/*
 * Checks terms against the server clock and finds the latest daily reset, which is cached until a
 * day has passed.
 */
#include "model/DateTimeUtil.h"

#include <optional>

#include "net/api/GameDateTime.h"

namespace Utils {

namespace {
constexpr int RESET_HOUR = 5;

std::optional<Engine::DateTime>& CachedReset() {
    static std::optional<Engine::DateTime> cached;
    return cached;
}
}  // namespace

// Each bound is applied only if it parses, so two unreadable bounds give true.
bool DateTimeUtil::IsInTerm(std::string_view startAt, std::string_view endAt) {
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    bool result = true;
    if (auto start = Engine::DateTime::TryParse(startAt)) result = now >= *start;
    if (auto end = Engine::DateTime::TryParse(endAt)) result = result && now <= *end;
    return result;
}

Engine::DateTime DateTimeUtil::LastResetDateTime() {
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    auto& cached = CachedReset();
    // A cached reset after now (the server clock moved back) is stale as well.
    if (cached && now >= *cached && (now - *cached) < Engine::TimeSpan::FromDays(1)) return *cached;
    Engine::DateTime day = now.Date();
    // Before 05:00 the current game day began yesterday: at 03:00 on the 10th the reset is the 9th
    // at 05:00, while at 05:00 sharp it is the 10th.
    if (now.Hour() < RESET_HOUR) day = day.AddDays(-1);
    cached = day.AddHours(RESET_HOUR);
    return *cached;
}

void DateTimeUtil::Reset() {
    CachedReset().reset();
}

}  // namespace Utils
