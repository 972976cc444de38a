#pragma once

#include <cstdint>

#include "Time/DateTime.h"
#include "Time/TimeSpan.h"

namespace Engine {

// The engine's wall clock and monotonic clock. Real by default; tests freeze them with SetNow or
// Advance, after which both move only through Advance, until Reset.
class Clock {
public:
    // Local time, DateTimeKind::Local.
    static DateTime Now();
    static DateTime UtcNow();
    static std::int64_t UnixSeconds();
    static std::int64_t UnixMilliseconds();
    // Seconds from an arbitrary origin; never jumps with the wall clock.
    static double MonotonicSeconds();

    // Freezes the wall clock at `now` (Local or Unspecified read as local time, Utc as UTC).
    // The monotonic clock freezes where it is and does not jump.
    static void SetNow(DateTime now);
    // Moves the wall clock and the monotonic clock forward by `span` (freezing them first if real).
    static void Advance(TimeSpan span);
    [[nodiscard]] static bool IsFaked();
    // Back to the real clocks.
    static void Reset();
};

}  // namespace Engine
