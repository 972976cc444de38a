/*
 * Stores a moment as a count of 100-nanosecond ticks from 1 January of year 1, and converts it to
 * and from calendar fields, time zones and Unix time. Construction from fields goes through
 * TryCreate and DateToTicks, and the date getters go back through SplitDate. The Add methods for
 * fixed units meet in AddTicks, while months and years are worked out on the calendar fields.
 * Arithmetic that leaves the range throws, but zone conversion clamps to it. The current time
 * comes from Clock, so faked time shows here too.
 */
#include "Time/DateTime.h"

#include <cmath>
#include <ctime>

#include "Time/Clock.h"

namespace Engine {
namespace {

// Entry m holds the days before month m + 1, so days[month] - days[month - 1] is a month's length;
// the thirteenth entry makes this work for December.
constexpr int DAYS_TO_MONTH_365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DAYS_TO_MONTH_366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t DAYS_PER_400_YEARS = 146097;
constexpr std::int64_t DAYS_PER_100_YEARS = 36524;
constexpr std::int64_t DAYS_PER_4_YEARS = 1461;

const char* const OUT_OF_RANGE = "The added or subtracted value results in an un-representable DateTime.";

bool LeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Counts 365 days a year plus the leap days of the earlier years: for 2001 that is 730000 + 500 -
// 20 + 5 = 730485.
std::int64_t DaysBeforeYear(int year) {
    std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

bool ValidDate(int year, int month, int day) {
    // The month must be checked before it indexes the table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const int* days = LeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return day <= days[month] - days[month - 1];
}

std::int64_t DateToTicks(int year, int month, int day) {
    const int* days = LeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return (DaysBeforeYear(year) + days[month - 1] + day - 1) * TimeSpan::TicksPerDay;
}

// Takes 400-, 100-, 4- and 1-year blocks off the zero-based day number in turn; what remains in
// `n` is the zero-based day of the year.
void SplitDate(std::int64_t ticks, int& year, int& month, int& day, int* dayOfYear = nullptr) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    std::int64_t y400 = n / DAYS_PER_400_YEARS;
    n -= y400 * DAYS_PER_400_YEARS;
    std::int64_t y100 = n / DAYS_PER_100_YEARS;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4. Without the cap, 31
    // December 400 would land in a fifth century of the cycle.
    if (y100 == 4) y100 = 3;
    n -= y100 * DAYS_PER_100_YEARS;
    std::int64_t y4 = n / DAYS_PER_4_YEARS;
    n -= y4 * DAYS_PER_4_YEARS;
    std::int64_t y1 = n / 365;
    // Likewise the last day of a leap year: 1460 / 365 is 4, but the day belongs to the fourth
    // year, index 3.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    if (dayOfYear) *dayOfYear = static_cast<int>(n + 1);
    const int* days = LeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    // No month is longer than 31 days, so dividing by 32 never starts too late and the loop only
    // has to move up. In a common year n = 59 starts at month 2, moves to 3 because 59 >= 59, and
    // gives 1 March.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m])
        ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Division in C++ truncates toward zero, which would put moments before 1970 in the wrong
    // second: -5000000 / 10000000 is 0, but the floor is -1.
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The process time zone's offset from UTC, in seconds, at a UTC instant.
std::int64_t UtcOffsetSeconds(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // If the conversion fails, the offset is taken as zero, which treats local time as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MAX_TICKS ? DateTime::MAX_TICKS : ticks);
}

std::int64_t AddChecked(std::int64_t ticks, std::int64_t delta) {
    std::int64_t result = 0;
    // The builtin reports overflow instead of running into undefined behaviour, so the range tests
    // see a true sum.
    if (__builtin_add_overflow(ticks, delta, &result) || result < 0 || result > DateTime::MAX_TICKS)
        throw std::out_of_range(OUT_OF_RANGE);
    return result;
}

// Whole units exactly, the fraction rounded to the nearest tick.
std::int64_t UnitsToTicks(double value, std::int64_t ticksPerUnit) {
    // NaN would pass the magnitude test below, since comparisons with it are false, and casting it
    // to an integer is undefined.
    if (!std::isfinite(value)) throw std::out_of_range(OUT_OF_RANGE);
    double whole = std::trunc(value);
    // Keeps the multiplication within 64 bits. The extra unit leaves the exact range decision to
    // AddChecked.
    double limit = static_cast<double>(DateTime::MAX_TICKS / ticksPerUnit) + 1.0;
    if (std::fabs(whole) > limit) throw std::out_of_range(OUT_OF_RANGE);
    auto wholeTicks = static_cast<std::int64_t>(whole) * ticksPerUnit;
    // Whole units are multiplied as integers because a double cannot hold every tick count above
    // 2^53. For 1.5 seconds this adds 10000000 and 5000000; for negative values both parts are
    // negative.
    auto fractionTicks =
        static_cast<std::int64_t>(std::llround((value - whole) * static_cast<double>(ticksPerUnit)));
    return wholeTicks + fractionTicks;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    // TryCreate ends in the constructor that takes ticks, so this does not call itself.
    auto value = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    if (!value)
        throw std::out_of_range(
            "Year, Month, Day, Hour, Minute, Second or Millisecond parameter is out of range.");
    *this = *value;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // Second 60 is refused, so leap seconds cannot be represented.
    if (!ValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    std::int64_t ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
                         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                         millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::Now() {
    return Clock::Now();
}
DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}
DateTime DateTime::Today() {
    return Clock::Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    const int* days = LeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return days[month] - days[month - 1];
}

void DateTime::GetDate(int& year, int& month, int& day) const {
    SplitDate(_ticks, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    SplitDate(_ticks, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    SplitDate(_ticks, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    SplitDate(_ticks, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d, doy = 0;
    SplitDate(_ticks, y, m, d, &doy);
    return doy;
}

DateTime DateTime::Date() const {
    // The remainder is the time of day; removing it gives midnight with the same kind.
    return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(AddChecked(_ticks, ticks), _kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw std::out_of_range("Months value must be between +/-120000.");
    int y, m, d;
    SplitDate(_ticks, y, m, d);
    // Months counted from January of the current year as 0, which lets plain division carry into
    // the year.
    int index = m - 1 + months;
    if (index >= 0) {
        m = index % 12 + 1;
        y += index / 12;
    } else {
        // A remainder takes the dividend's sign, so negative indexes need their own formula: -1
        // gives month 12 of the year before, -12 gives month 1 of that same year, and -13 gives
        // month 12 two years back.
        m = 12 + (index + 1) % 12;
        y += (index - 11) / 12;
    }
    // Tested before DaysInMonth, which would throw with a different message.
    if (y < 1 || y > 9999) throw std::out_of_range(OUT_OF_RANGE);
    int days = DaysInMonth(y, m);
    // The day is held to the length of the target month: 31 January 2024 plus one month is 29
    // February 2024.
    if (d > days) d = days;
    return DateTime(DateToTicks(y, m, d) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
    // The limit of 10000 years matches the 120000 months AddMonths accepts. 29 February becomes 28
    // February when the target year is not a leap year.
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // The smallest 64-bit value has no positive counterpart, so negating it would overflow.
    if (span.Ticks() == INT64_MIN) throw std::out_of_range(OUT_OF_RANGE);
    return AddTicks(-span.Ticks());
}

DateTime DateTime::ToLocalTime() const {
    // An Unspecified value is read as UTC here, whereas ToUniversalTime reads it as local time.
    if (_kind == DateTimeKind::Local) return *this;
    std::int64_t unixSeconds = FloorDiv(_ticks - UNIX_EPOCH_TICKS, TimeSpan::TicksPerSecond);
    std::int64_t offset = UtcOffsetSeconds(unixSeconds) * TimeSpan::TicksPerSecond;
    return DateTime(ClampTicks(_ticks + offset), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset at the local time read as UTC is right except within hours of a change;
    // the offset at that first guess settles it.
    std::int64_t localSeconds = FloorDiv(_ticks - UNIX_EPOCH_TICKS, TimeSpan::TicksPerSecond);
    // Suppose the offset changes from -5 to -4 hours at 07:00 UTC. Local 03:30 read as UTC still
    // has -5, so the guess is 08:30; the offset there is -4, which gives 07:30 UTC.
    std::int64_t guess = localSeconds - UtcOffsetSeconds(localSeconds);
    std::int64_t offset = UtcOffsetSeconds(guess);
    return DateTime(ClampTicks(_ticks - offset * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, DateTimeKind kind) {
    constexpr std::int64_t MIN_SECONDS = -UNIX_EPOCH_TICKS / TimeSpan::TicksPerSecond;
    constexpr std::int64_t MAX_SECONDS = (MAX_TICKS - UNIX_EPOCH_TICKS) / TimeSpan::TicksPerSecond;
    // Checked before the multiplication below, which could otherwise overflow.
    if (seconds < MIN_SECONDS || seconds > MAX_SECONDS)
        throw std::out_of_range("Valid values are between -62135596800 and 253402300799, inclusive.");
    DateTime utc(UNIX_EPOCH_TICKS + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
    // Local goes through the zone conversion; the other kinds do not.
    return kind == DateTimeKind::Local ? utc.ToLocalTime() : SpecifyKind(utc, kind);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind) {
    constexpr std::int64_t MIN_MS = -UNIX_EPOCH_TICKS / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t MAX_MS = (MAX_TICKS - UNIX_EPOCH_TICKS) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < MIN_MS || milliseconds > MAX_MS)
        throw std::out_of_range("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    DateTime utc(UNIX_EPOCH_TICKS + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
    return kind == DateTimeKind::Local ? utc.ToLocalTime() : SpecifyKind(utc, kind);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // An Unspecified value counts as local time here, through ToUniversalTime. Flooring makes half
    // a second before 1970 come out as -1, not 0.
    return FloorDiv(ToUniversalTime()._ticks - UNIX_EPOCH_TICKS, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDiv(ToUniversalTime()._ticks - UNIX_EPOCH_TICKS, TimeSpan::TicksPerMillisecond);
}

}  // namespace Engine
