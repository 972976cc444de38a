#pragma once

#include <string>
#include <string_view>

#include "Time/DateTime.h"

namespace Components {

// AP and BP as the header counts them up between server answers. One per part, recomputed each
// frame: the text buffer is reused and the moment parsed again only when its text changes.
class PointRecovery {
public:
    int value = 0;
    // "あと{m}分{s}秒", the minutes left out when they are 0; empty when full.
    std::string countdown;

    // `recoveryAt` is when the points are full; `recoveryMinutes` the time for one point. An
    // unreadable moment or an interval of 0 or less counts as full; the value never drops below 0.
    void Compute(std::string_view recoveryAt, const Engine::DateTime& now, int max, int stock,
                 int recoveryMinutes);

private:
    std::string _parsedText;
    bool _parsed = false;
    bool _parsedOk = false;
    Engine::DateTime _moment;
};

// The level gauge of (e - t) / (n - t); a zero or negative span (the top level) gives a full gauge.
[[nodiscard]] float LevelGauge(int experience, int totalExp, int nextLevelExp);

}  // namespace Components
