#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A signed duration in ticks of 100 ns, with the parts and text forms of .NET's TimeSpan.
// Parts (Days, Hours, ...) of a negative span are negative; Total* are fractional.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // Throws std::out_of_range when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    // Rounded to the nearest tick. Throw std::overflow_error out of range, std::invalid_argument on NaN.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    [[nodiscard]] constexpr int Milliseconds() const {
        return static_cast<int>((_ticks / TicksPerMillisecond) % 1000);
    }

    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const {
        return static_cast<double>(_ticks) / TicksPerMinute;
    }
    [[nodiscard]] constexpr double TotalSeconds() const {
        return static_cast<double>(_ticks) / TicksPerSecond;
    }
    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(_ticks) / TicksPerMillisecond;
    }

    // The absolute value; throws std::overflow_error for MinValue.
    [[nodiscard]] TimeSpan Duration() const;
    [[nodiscard]] TimeSpan Negate() const;
    // Throw std::overflow_error when the result does not fit.
    [[nodiscard]] TimeSpan Add(TimeSpan other) const;
    [[nodiscard]] TimeSpan Subtract(TimeSpan other) const;

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(TimeSpan other) const {
        return static_cast<double>(_ticks) / static_cast<double>(other._ticks);
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "c": [-][d.]hh:mm:ss[.fffffff].
    [[nodiscard]] std::string ToString() const;
    // "c" (also "t", "T"), "g": [-][d:]h:mm:ss[.FFFFFFF], "G": [-]d:hh:mm:ss.fffffff, or a custom
    // format of d, h, hh, m, mm, s, ss, f.., F.. with literals quoted or escaped by a backslash.
    // Throws FormatException for an invalid format.
    [[nodiscard]] std::string ToString(std::string_view format) const;

    // The "c" form: [ws][-][d.]h:mm[:ss[.fffffff]][ws], or a whole number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);

private:
    std::int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

}  // namespace Engine
