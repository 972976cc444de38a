/*
 * Keeps game time as a server reading plus the seconds the monotonic clock has counted since. The
 * text and timestamp forms of Reset end in the one that takes a DateTime, which stores both
 * readings together for Now to combine.
 */
#include "net/api/GameDateTime.h"

#include <cmath>

#include "Time/Clock.h"

namespace Zelvin::Game {
namespace {

Engine::DateTime LocalNow() {
    return Engine::DateTime::SpecifyKind(Engine::Clock::Now(), Engine::DateTimeKind::Unspecified);
}

}  // namespace

Engine::DateTime GameDateTime::Now() {
    auto& self = Instance();
    if (!self._isSet) return LocalNow();
    // With a server time of 12:00:00 and monotonic readings of 100.0 at the reset and 102.5 now,
    // the result is 12:00:02.5.
    double elapsed = Engine::Clock::MonotonicSeconds() - self._monotonicAtReset;
    auto ticks = static_cast<std::int64_t>(
        std::llround(elapsed * static_cast<double>(Engine::TimeSpan::TicksPerSecond)));
    return self._serverTime.AddTicks(ticks);
}

Engine::TimeSpan GameDateTime::diff() {
    return LocalNow() - Now();
}

Engine::Status GameDateTime::Reset(std::string_view dateTimeText) {
    auto parsed = Engine::DateTime::ParseExact(dateTimeText, FORMAT);
    if (!parsed) return Engine::Error{1, "the server time is not in the form " + std::string(FORMAT)};
    Reset(*parsed);
    return Engine::Success();
}

void GameDateTime::Reset(std::uint64_t timestamp) {
    auto local =
        Engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(timestamp), Engine::DateTimeKind::Local);
    Reset(local);
}

void GameDateTime::Reset(Engine::DateTime dateTime) {
    auto& self = Instance();
    // Changes the kind without shifting the hours, so Now gives the same kind before and after a
    // reset.
    self._serverTime = Engine::DateTime::SpecifyKind(dateTime, Engine::DateTimeKind::Unspecified);
    self._monotonicAtReset = Engine::Clock::MonotonicSeconds();
    self._isSet = true;
}

}  // namespace Zelvin::Game
