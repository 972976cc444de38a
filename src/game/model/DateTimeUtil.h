#pragma once

#include <string_view>

#include "Time/DateTime.h"

namespace Utils {

// Time rules on the server clock.
class DateTimeUtil {
public:
    // Whether now lies in the inclusive term; a bound that does not read as a date-time does not limit.
    static bool IsInTerm(std::string_view startAt, std::string_view endAt);
    // The most recent daily reset, 05:00:00 on the server clock.
    static Engine::DateTime LastResetDateTime();
    // Forgets the cached reset (tests).
    static void Reset();
};

}  // namespace Utils
