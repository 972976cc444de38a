/*
 * Builds tick counts from whole-number parts or floating-point amounts, does checked arithmetic on
 * them, and converts them to and from text. Fractional amounts and scaling go through FromUnits,
 * which rounds and range-checks before the cast to 64 bits. Both formatting paths split an
 * unsigned magnitude into days, time of day and fraction, then append the digits to one string.
 * TryParse reads the constant form and reports bad text as an empty optional, whereas a bad format
 * makes ToString throw.
 */
#include "Time/TimeSpan.h"
#include "Time/TimeDigits.h"

#include <cmath>
#include <stdexcept>

#include "Base/FormatException.h"

namespace Engine {
namespace {

using Detail::AppendNumber;

constexpr const char* BAD_FORMAT = "Input string was not in a correct format.";

// The fraction of a second as `digits` digits, truncated; trailing zeros dropped when `trim`.
void AppendFraction(std::string& out, std::int64_t fractionTicks, int digits, bool trim) {
    std::int64_t value = fractionTicks;
    // Each digit short of seven drops one decimal place: 1234567 ticks with digits 3 is divided
    // four times and leaves 123.
    for (int i = digits; i < 7; ++i)
        value /= 10;
    std::string part;
    // The padding keeps the leading zeros: 5 ms is 50000 ticks and must read 0050000, since 50000
    // after a point would look like half a second.
    AppendNumber(part, value, digits);
    if (trim) {
        // A zero fraction trims to nothing, so an F run may append no characters at all.
        while (!part.empty() && part.back() == '0')
            part.pop_back();
    }
    out += part;
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    // NaN is caught first to get its own exception type; the range test below would reject it too,
    // but as an overflow.
    if (std::isnan(value))
        throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // Halves round away from zero: 2.5 ticks becomes 3 and -2.5 becomes -3.
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // The bounds are -2^63 and 2^63. The upper one is exclusive because 2^63 is one past the
    // largest 64-bit integer, and casting it would be undefined. Infinities fail here as well.
    if (!(ticks >= -9.2233720368547758e18 && ticks < 9.2233720368547758e18))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Counts the run of `c` starting at `pos`.
std::size_t RunLength(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    // For a valid pos the result is at least 1, so a caller that steps by it always moves forward.
    while (end < format.size() && format[end] == format[pos])
        ++end;
    return end - pos;
}

// Walks the format once; each case appends its piece and moves i past what it consumed. A
// character without a case throws, so separators such as a colon must be quoted or escaped: d'.'hh
// for 1 day 2 hours gives 1.02.
std::string FormatCustom(std::int64_t ticks, std::string_view format) {
    // Custom forms show the magnitude; a sign must be written as a literal.
    std::uint64_t magnitude =
        ticks < 0 ? 0ull - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    // The magnitude can be 2^63, which a signed value cannot hold, but dividing leaves at most
    // 10675199 days, so the cast fits.
    auto days = static_cast<std::int64_t>(magnitude / TimeSpan::TicksPerDay);
    auto rest = static_cast<std::int64_t>(magnitude % TimeSpan::TicksPerDay);
    std::int64_t hours = rest / TimeSpan::TicksPerHour;
    std::int64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
    std::int64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
    std::int64_t fraction = rest % TimeSpan::TicksPerSecond;

    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        std::size_t run = RunLength(format, i);
        switch (c) {
            case 'd':
                if (run > 8) throw FormatException(BAD_FORMAT);
                AppendNumber(out, days, static_cast<int>(run));
                i += run;
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) throw FormatException(BAD_FORMAT);
                // The run is a minimum width: 5 hours prints as 5 for h and 05 for hh, while 12
                // prints the same for both.
                AppendNumber(out, c == 'h' ? hours : (c == 'm' ? minutes : seconds), static_cast<int>(run));
                i += run;
                break;
            case 'f':
            case 'F':
                // A second is 10,000,000 ticks, so seven decimal digits already show it exactly.
                if (run > 7) throw FormatException(BAD_FORMAT);
                AppendFraction(out, fraction, static_cast<int>(run), c == 'F');
                i += run;
                break;
            case '\'':
            case '"': {
                // The literal ends at the next quote of the same kind, so the other kind may stand
                // inside it. A backslash inside is copied like any other character.
                std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) throw FormatException(BAD_FORMAT);
                out.append(format.substr(i + 1, close - i - 1));
                i = close + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) throw FormatException(BAD_FORMAT);
                out += format[i + 1];
                // Stepping over both characters keeps an escaped d or quote from being read as a
                // specifier.
                i += 2;
                break;
            case '%':
                // "%d" is the one-letter custom form; the letter itself is read next.
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(BAD_FORMAT);
                // The prefix makes the format two characters long, which sends %h here instead of
                // to the standard one-letter forms in ToString.
                ++i;
                break;
            default:
                throw FormatException(BAD_FORMAT);
        }
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts may be negative or beyond their usual range and simply add up: 25 hours and -30 minutes
// give 24 hours 30 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    std::int64_t ticks = 0;
    bool overflow = false;
    auto add = [&](int value, std::int64_t unit) {
        std::int64_t part = 0;
        overflow |= __builtin_mul_overflow(static_cast<std::int64_t>(value), unit, &part);
        overflow |= __builtin_add_overflow(ticks, part, &ticks);
    };
    add(days, TicksPerDay);
    add(hours, TicksPerHour);
    add(minutes, TicksPerMinute);
    add(seconds, TicksPerSecond);
    add(milliseconds, TicksPerMillisecond);
    // One test after the last part is enough because the flag, once set, stays set.
    if (overflow) throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
    _ticks = ticks;
}

TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
// A tick is the finest step: 0.0001 ms becomes one tick, and 0.00001 ms rounds to zero.
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    if (_ticks == INT64_MIN)
        throw std::overflow_error(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute "
            "value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
    // The minimum has no positive counterpart in 64 bits, so negating it would be undefined signed
    // overflow.
    if (_ticks == INT64_MIN)
        throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &result))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(result);
}

// Subtracts directly instead of adding the negated span, so taking MinValue away works when the
// result fits: -1 tick minus MinValue is MaxValue.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(result);
}

// The product is already in ticks, hence a unit of 1. A double holds every whole tick count
// exactly up to 2^53, about 28.5 years.
TimeSpan TimeSpan::operator*(double factor) const {
    return FromUnits(static_cast<double>(_ticks) * factor, 1);
}

// A zero divisor gives infinity, or NaN for a zero span, which FromUnits turns into overflow_error
// or invalid_argument.
TimeSpan TimeSpan::operator/(double divisor) const {
    return FromUnits(static_cast<double>(_ticks) / divisor, 1);
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    // Length picks the path: a single character is a standard form, anything longer is custom, and
    // empty means "c".
    if (format.size() > 1 || format.empty()) {
        if (format.empty()) return ToString("c");
        return FormatCustom(_ticks, format);
    }
    char kind = format[0];
    if (kind != 'c' && kind != 't' && kind != 'T' && kind != 'g' && kind != 'G')
        throw FormatException(BAD_FORMAT);

    // Negating as unsigned is defined even for the minimum value, whose magnitude of 2^63 has no
    // signed form.
    std::uint64_t magnitude =
        _ticks < 0 ? 0ull - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    auto rest = static_cast<std::int64_t>(magnitude % TicksPerDay);
    std::int64_t fraction = rest % TicksPerSecond;

    std::string out;
    // The parts below come from the magnitude, so the sign is written once here.
    if (_ticks < 0) out += '-';
    if (kind == 'g') {
        if (days != 0) {
            AppendNumber(out, days, 1);
            out += ':';
        }
        AppendNumber(out, rest / TicksPerHour, 1);
    } else if (kind == 'G') {
        AppendNumber(out, days, 1);
        out += ':';
        AppendNumber(out, rest / TicksPerHour, 2);
    } else {
        if (days != 0) {
            AppendNumber(out, days, 1);
            out += '.';
        }
        AppendNumber(out, rest / TicksPerHour, 2);
    }
    out += ':';
    AppendNumber(out, rest / TicksPerMinute % 60, 2);
    out += ':';
    AppendNumber(out, rest / TicksPerSecond % 60, 2);
    // For half a second "c" and "G" end in .5000000 and "g" in .5. Testing for a nonzero fraction
    // keeps "g" from trimming down to a bare point.
    if (kind == 'G' || fraction != 0) {
        out += '.';
        AppendFraction(out, fraction, 7, kind == 'g');
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::size_t pos = 0;
    // Consumes at most nine digits, so value cannot overflow, and fails unless it found between 1
    // and maxDigits. Too long a run fails whole: 123 read with a limit of 2 is refused, not split
    // into 12 and 3. All calls share pos.
    auto readNumber = [&](int maxDigits, std::int64_t& value) {
        std::size_t start = pos;
        value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 9) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        return pos > start && static_cast<int>(pos - start) <= maxDigits;
    };
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    std::int64_t first = 0;
    if (!readNumber(8, first)) return std::nullopt;
    if (pos == text.size()) {
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!readNumber(2, hours)) return std::nullopt;
        } else {
            // Without a day part the first number is the hours, and the check against 23 below
            // applies even though eight digits were allowed.
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!readNumber(2, minutes)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!readNumber(2, seconds)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                std::size_t start = pos;
                if (!readNumber(7, fraction)) return std::nullopt;
                // Scales the digits read up to ticks: .5 reads as 5 and is multiplied by ten six
                // times, giving 5000000.
                for (std::size_t digits = pos - start; digits < 7; ++digits)
                    fraction *= 10;
            }
        }
        if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    if (days > 10675199) return std::nullopt;
    std::int64_t ticks = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                         seconds * TicksPerSecond + fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace Engine
