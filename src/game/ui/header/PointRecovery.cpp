/*
 * Turns the moment of full recovery into the points available now and a countdown to the next one,
 * and computes the level gauge. Compute caches the parsed moment by its text, so calls with the
 * same text only redo the arithmetic.
 */
#include "ui/header/PointRecovery.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Components {

namespace {

void AppendNumber(std::string& out, long long number) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    (void)ec;
    out.append(buffer, end);
}

}  // namespace

void PointRecovery::Compute(std::string_view recoveryAt, const Engine::DateTime& now, int max, int stock,
                            int recoveryMinutes) {
    // A failed parse is cached too, so unreadable text is not retried each frame.
    if (!_parsed || _parsedText != recoveryAt) {
        _parsedText.assign(recoveryAt);
        auto moment = Engine::DateTime::TryParse(recoveryAt);
        _parsed = true;
        _parsedOk = moment.has_value();
        if (moment) _moment = *moment;
    }
    countdown.clear();
    const double restSeconds = _parsedOk ? (_moment - now).TotalSeconds() : 0.0;
    if (recoveryMinutes <= 0 || restSeconds <= 0.0) {
        value = std::max(0, max) + std::max(0, stock);
        return;
    }
    const double restMinutes = restSeconds / 60.0;
    // With 5 minutes per point and 750 seconds left, 12 % 5 gives 2 and 750 % 60 gives 30, so the
    // text reads "あと2分30秒".
    const long long minutes = static_cast<long long>(std::floor(restMinutes)) % recoveryMinutes;
    const long long seconds = static_cast<long long>(std::floor(restSeconds)) % 60;
    countdown.append("あと");
    if (minutes > 0) {
        AppendNumber(countdown, minutes);
        countdown.append("分");
    }
    AppendNumber(countdown, seconds);
    countdown.append("秒");
    // A partly recovered point still counts as missing: 12.5 / 5 = 2.5 rounds up to 3, so a
    // maximum of 10 gives 7 plus stock.
    const int missing = static_cast<int>(std::ceil(restMinutes / recoveryMinutes));
    value = std::max(0, max - missing) + std::max(0, stock);
}

float LevelGauge(int experience, int totalExp, int nextLevelExp) {
    const int span = nextLevelExp - totalExp;
    if (span <= 0) return 1.0f;
    return std::clamp(static_cast<float>(experience - totalExp) / static_cast<float>(span), 0.0f, 1.0f);
}

}  // namespace Components
