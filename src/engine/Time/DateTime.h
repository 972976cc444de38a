#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00:00, proleptic
// Gregorian, modelled on .NET's DateTime. The kind only matters to the local/UTC conversions;
// comparisons and arithmetic look at the ticks alone. Local time is the process time zone.
// Texts use the invariant culture (English month and day names, "/" and ":" separators).
// Out-of-range construction or arithmetic throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit constexpr DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {
        if (ticks < 0 || ticks > MAX_TICKS)
            throw std::out_of_range(
                "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The same fields without throwing: nullopt when any is out of range (31 April, hour 24, ...).
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    // From the engine's wall clock (Clock), which tests may set.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a month outside 1..12 or a year outside 1..9999.
    static int DaysInMonth(int year, int month);

    [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }
    [[nodiscard]] constexpr DateTimeKind Kind() const { return _kind; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    [[nodiscard]] int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    [[nodiscard]] int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    [[nodiscard]] int Millisecond() const {
        return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000);
    }
    [[nodiscard]] ::Engine::DayOfWeek DayOfWeek() const {
        return static_cast<::Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    [[nodiscard]] int DayOfYear() const;
    // Midnight of the same day, same kind.
    [[nodiscard]] DateTime Date() const;
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    void GetDate(int& year, int& month, int& day) const;

    // Fractional amounts are rounded to the nearest tick.
    [[nodiscard]] DateTime AddTicks(std::int64_t ticks) const;
    [[nodiscard]] DateTime AddMilliseconds(double value) const;
    [[nodiscard]] DateTime AddSeconds(double value) const;
    [[nodiscard]] DateTime AddMinutes(double value) const;
    [[nodiscard]] DateTime AddHours(double value) const;
    [[nodiscard]] DateTime AddDays(double value) const;
    // The day is clamped to the length of the target month (31 January + 1 month = 28/29 February).
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const;
    [[nodiscard]] DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    [[nodiscard]] DateTime Subtract(TimeSpan span) const;
    [[nodiscard]] TimeSpan Subtract(DateTime other) const { return TimeSpan(_ticks - other._ticks); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }
    // Utc and Unspecified values are taken as UTC; a Local value is returned as is.
    [[nodiscard]] DateTime ToLocalTime() const;
    // Local and Unspecified values are taken as local time; a Utc value is returned as is.
    [[nodiscard]] DateTime ToUniversalTime() const;

    // Seconds since 1970-01-01 00:00:00 UTC, as a Local (default) or Utc value.
    static DateTime FromUnixSeconds(std::int64_t seconds, DateTimeKind kind = DateTimeKind::Local);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind = DateTimeKind::Local);
    // Floor of the seconds since the epoch; Local and Unspecified values are converted from local time.
    [[nodiscard]] std::int64_t ToUnixSeconds() const;
    [[nodiscard]] std::int64_t ToUnixMilliseconds() const;

    // The general form "MM/dd/yyyy HH:mm:ss".
    [[nodiscard]] std::string ToString() const;
    // One letter: a standard form (d D f F g G m o r s t T u U y). Longer: a custom format of
    // yyyy yy y MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f.. F.. tt t K z zz zzz, ':' and '/',
    // 'quoted' or "quoted" text, \c and %c; anything else (年, まで, ...) is copied.
    // Throws FormatException for an invalid format.
    [[nodiscard]] std::string ToString(std::string_view format) const;

    // The whole text in exactly `format` (the custom specifiers above, numbers only for K/z aside);
    // "MM" needs two digits, "M" takes one or two. Unspecified kind.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    // A date, optionally followed by a time, in the usual forms: "yyyy-MM-dd HH:mm:ss",
    // "yyyy/M/d H:mm", "yyyy-MM-ddTHH:mm:ss.fffffff", "MM/dd/yyyy", "yyyy年M月d日", with an optional
    // trailing "Z" or "+09:00" offset (then converted to local time). Surrounding white space is allowed.
    static std::optional<DateTime> TryParse(std::string_view text);
    // As TryParse, but throws FormatException.
    static DateTime Parse(std::string_view text);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MAX_TICKS};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UNIX_EPOCH_TICKS, DateTimeKind::Utc};

}  // namespace Engine
