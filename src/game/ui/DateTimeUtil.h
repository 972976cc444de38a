#pragma once

#include <optional>
#include <string_view>

#include "Time/DateTime.h"

namespace Utils {

// Term checks and the daily reset moment, on the server clock.
class DateTimeUtil {
public:
    static constexpr int RESET_HOUR = 5;

    // Inclusive at both ends; a bound that does not parse does not limit.
    [[nodiscard]] static bool IsInTerm(std::string_view startAt, std::string_view endAt);
    // The most recent 05:00:00 at or before now.
    [[nodiscard]] static Engine::DateTime LastResetDateTime();
    // Forgets the cached reset moment (tests).
    static void Reset() { _lastResetDateTime.reset(); }

private:
    static inline std::optional<Engine::DateTime> _lastResetDateTime;
};

}  // namespace Utils
