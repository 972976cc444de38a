/*
 * Gives wall-clock and monotonic time from the system clocks, or from fake values once these are
 * set. Both fakes live in one shared ClockState, and each access to them holds its mutex. SetNow
 * and Advance leave both fakes filled and Reset clears both, so the two clocks are faked or real
 * together. The Unix time methods go through UtcNow and therefore follow the fake as well.
 */
#include "Time/Clock.h"

#include <chrono>
#include <mutex>
#include <optional>

#include "Base/ProcessState.h"

namespace Engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<std::int64_t> fakeUtcTicks;
    std::optional<std::int64_t> fakeMonotonicTicks;
};

ClockState& State() {
    return ProcessState<ClockState>();
}

std::int64_t RealUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds. The system clock counts from 1970, so the epoch offset is added
    // to reach DateTime's origin.
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime::UNIX_EPOCH_TICKS + ticks.count();
}

std::int64_t RealMonotonicTicks() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since)
        .count();
}

std::int64_t UtcTicks() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.fakeUtcTicks ? *state.fakeUtcTicks : RealUtcTicks();
}

}  // namespace

DateTime Clock::Now() {
    return DateTime(UtcTicks(), DateTimeKind::Utc).ToLocalTime();
}

DateTime Clock::UtcNow() {
    return DateTime(UtcTicks(), DateTimeKind::Utc);
}

std::int64_t Clock::UnixSeconds() {
    return UtcNow().ToUnixSeconds();
}

std::int64_t Clock::UnixMilliseconds() {
    return UtcNow().ToUnixMilliseconds();
}

double Clock::MonotonicSeconds() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::int64_t ticks = state.fakeMonotonicTicks ? *state.fakeMonotonicTicks : RealMonotonicTicks();
    return static_cast<double>(ticks) / TimeSpan::TicksPerSecond;
}

void Clock::SetNow(DateTime now) {
    std::int64_t utc = now.ToUniversalTime().Ticks();
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.fakeUtcTicks = utc;
    // A repeated SetNow keeps the monotonic value already frozen, so changing the wall time does
    // not disturb measured intervals.
    if (!state.fakeMonotonicTicks) state.fakeMonotonicTicks = RealMonotonicTicks();
}

void Clock::Advance(TimeSpan span) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The fields are read directly because UtcTicks would lock the same non-recursive mutex again.
    std::int64_t wall = state.fakeUtcTicks ? *state.fakeUtcTicks : RealUtcTicks();
    std::int64_t monotonic = state.fakeMonotonicTicks ? *state.fakeMonotonicTicks : RealMonotonicTicks();
    wall += span.Ticks();
    wall = wall < 0 ? 0 : (wall > DateTime::MAX_TICKS ? DateTime::MAX_TICKS : wall);
    state.fakeUtcTicks = wall;
    state.fakeMonotonicTicks = monotonic + span.Ticks();
}

bool Clock::IsFaked() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Testing one fake is enough, since both are set and cleared under the same lock.
    return state.fakeUtcTicks.has_value();
}

void Clock::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.fakeUtcTicks.reset();
    state.fakeMonotonicTicks.reset();
}

}  // namespace Engine
