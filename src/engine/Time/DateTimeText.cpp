// The text side of DateTime: formatting and parsing.
#include <array>
#include <cstring>

#include "Base/FormatException.h"
#include "Time/Clock.h"
#include "Time/DateTime.h"
#include "Time/TimeDigits.h"

namespace Engine {
namespace {

using Detail::AppendNumber;

// Shared by the formatter, ReadQuoted and ToString for a malformed format, never for unreadable
// text; ParseExact turns the exception into nullopt.
constexpr const char* BAD_FORMAT = "Input string was not in a correct format.";

// Indexed by month - 1 when formatting, and MatchName's index + 1 gives the month back when
// parsing, so the order of this table and the abbreviations below must stay January first.
constexpr std::array<const char*, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<const char*, 12> MONTH_ABBREVIATIONS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first to agree with the DayOfWeek enum values, which index these tables directly
// and are compared with MatchName's result in Build.
constexpr std::array<const char*, 7> DAY_NAMES = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> DAY_ABBREVIATIONS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Counts how often the character at pos repeats from there, which is the specifier's length: at
// the start of "yyyy-MM" the result is 4. Both format loops call it with pos inside the format, so
// it returns at least 1 and the loops advance.
std::size_t RunLength(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos])
        ++end;
    return end - pos;
}

// Local and Unspecified values carry the local offset at that time; Utc values zero.
std::int64_t OffsetTicks(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return 0;
    // ToUniversalTime reads an Unspecified value as local time, so the difference is the zone's
    // offset at that moment. Local 09:00 that is 00:00 UTC gives +9 hours in ticks.
    return value.Ticks() - value.ToUniversalTime().Ticks();
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int tokenLength) {
    out += offsetTicks < 0 ? '-' : '+';
    // The sign is already written, so the division and remainder work on the magnitude; otherwise
    // both parts of a negative offset would come out negative. For -05:30 this is 330 minutes,
    // split into 5 and 30.
    std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    if (tokenLength <= 1) {
        AppendNumber(out, minutes / 60, 1);
    } else {
        AppendNumber(out, minutes / 60, 2);
        // Only "zzz" and longer, or K, show minutes; "z" and "zz" drop them, so +05:30 appears as
        // "+5" or "+05".
        if (tokenLength >= 3) {
            out += ':';
            AppendNumber(out, minutes % 60, 2);
        }
    }
}

// Reads a quoted literal starting at the opening quote; returns the index after the closing one.
std::size_t ReadQuoted(std::string_view format, std::size_t pos, std::string& literal) {
    char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size()) {
        char c = format[i];
        if (c == quote) return i + 1;
        // A backslash inside quotes takes the next character literally, so an escaped quote does
        // not end the literal. One at the very end of the format has nothing to escape and throws.
        if (c == '\\') {
            if (i + 1 >= format.size()) throw FormatException(BAD_FORMAT);
            literal += format[i + 1];
            i += 2;
            continue;
        }
        literal += c;
        ++i;
    }
    // The format ended before the closing quote. Formatting lets this exception reach the caller,
    // while ParseExact returns nullopt.
    throw FormatException(BAD_FORMAT);
}

// Walks the format one run at a time: each case appends its text to out and leaves in run the
// number of format characters used. It expects a custom pattern; ToString expands one-letter
// standard formats before calling it.
std::string FormatCustom(const DateTime& value, std::string_view format) {
    int year, month, day;
    value.GetDate(year, month, day);
    std::int64_t ticks = value.Ticks();
    int hour = value.Hour();

    std::string out;
    out.reserve(format.size() + 8);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        std::size_t run = RunLength(format, i);
        int n = static_cast<int>(run);
        switch (c) {
            case 'g':
                out += "A.D.";
                break;
            case 'h':
                // The 12-hour clock has no zero: hour 0 and hour 12 both print 12, and 13 prints
                // 1.
                AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1);
                break;
            case 'H':
                AppendNumber(out, hour, n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendNumber(out, value.Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendNumber(out, value.Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                // A tick is 100 ns, so a second has just seven decimal digits and a longer run
                // cannot be filled.
                if (n > 7) throw FormatException(BAD_FORMAT);
                std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
                // Cuts the seven-digit fraction down to n digits without rounding: 1234567 ticks
                // with "fff" is divided by 10 four times and gives 123.
                for (int k = n; k < 7; ++k)
                    fraction /= 10;
                std::string digits;
                AppendNumber(digits, fraction, n);
                // Capital F drops trailing zeros, so 1200000 ticks with "FFF" gives "12". When no
                // digit is left, a point just before it in the output goes too, and "ss.FFF" on a
                // whole second prints only the seconds.
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0')
                        digits.pop_back();
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'd':
                if (n <= 2)
                    AppendNumber(out, day, n);
                else
                    out += (n == 3 ? DAY_ABBREVIATIONS : DAY_NAMES)[static_cast<int>(value.DayOfWeek())];
                break;
            case 'M':
                if (n <= 2)
                    AppendNumber(out, month, n);
                else
                    out += (n == 3 ? MONTH_ABBREVIATIONS : MONTH_NAMES)[month - 1];
                break;
            case 'y':
                // One or two letters print the year within its century, 2024 as 24; three or more
                // print the whole year.
                if (n <= 2)
                    AppendNumber(out, year % 100, n);
                else
                    AppendNumber(out, year, n);
                break;
            case 'z':
                AppendOffset(out, OffsetTicks(value), n);
                break;
            case 'K':
                // The kind decides the text: Utc gives "Z", Local gives an offset such as
                // "+09:00", and Unspecified gives nothing.
                if (value.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.Kind() == DateTimeKind::Local)
                    AppendOffset(out, OffsetTicks(value), 3);
                // K has no longer forms, so each K in a run is handled on its own.
                run = 1;
                break;
            case '\'':
            case '"':
                // Replaces the run of equal quote characters with the full length of the literal,
                // both quotes included. An empty literal '' has a run of 2 but must still be read
                // as an opening and a closing quote.
                run = ReadQuoted(format, i, out) - i;
                break;
            case '%':
                // Percent only consumes itself and leaves the next character to be read as a
                // custom specifier. This makes "%d" the day number, where "d" alone is the
                // standard short date. It throws at the end of the format or before another
                // percent.
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(BAD_FORMAT);
                run = 1;
                break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatException(BAD_FORMAT);
                out += format[i + 1];
                run = 2;
                break;
            default:
                // ':' and '/' are the invariant separators; everything else, UTF-8 included, is copied.
                out.append(format.substr(i, run));
                break;
        }
        i += run;
    }
    return out;
}

// The custom pattern of a one-letter standard format, or nullptr.
const char* StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return nullptr;
    }
}

// ---- parsing ----

struct Cursor {
    // A reading position over text it does not own, so the text must outlive the cursor. The
    // helpers move pos only over characters they have checked, which keeps it at or below
    // text.size(), as substr requires. A failed read may leave pos partly advanced; callers give
    // up then instead of trying another form.
    std::string_view text;
    std::size_t pos = 0;

    [[nodiscard]] bool AtEnd() const { return pos >= text.size(); }
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Match(char c) {
        // Peek returns '\0' at the end, so the AtEnd check stops a '\0' taken from a format from
        // matching there and moving pos past the end.
        if (Peek() != c || AtEnd()) return false;
        ++pos;
        return true;
    }
    bool Match(std::string_view literal) {
        // substr shortens at the end of the text, so a literal longer than the rest simply fails
        // to match. An empty literal matches without moving.
        if (text.substr(pos, literal.size()) != literal) return false;
        pos += literal.size();
        return true;
    }
    // Between minDigits and maxDigits decimal digits, as many as there are.
    bool Digits(int minDigits, int maxDigits, int& value, int* count = nullptr) {
        int n = 0;
        value = 0;
        // Takes digits greedily and never gives one back: with the format "Md", the text "112"
        // reads as month 11, day 2. Ranges are not checked here; Build leaves that to TryCreate.
        while (n < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        if (count) *count = n;
        return n >= minDigits;
    }
    void SkipSpaces() {
        while (!AtEnd() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
    }
};

// Folds only ASCII letters, independent of the locale; other bytes must be equal.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Tries the names in table order and moves past the first that matches, ignoring case; returns its
// index, or -1 with the cursor unmoved. With "MMM" the text "June" matches "Jun" and leaves "e"
// for the next part of the format.
template <std::size_t N>
int MatchName(Cursor& cursor, const std::array<const char*, N>& names) {
    for (std::size_t k = 0; k < N; ++k) {
        std::size_t length = std::strlen(names[k]);
        if (EqualsIgnoreCase(cursor.text.substr(cursor.pos, length), names[k])) {
            cursor.pos += length;
            return static_cast<int>(k);
        }
    }
    return -1;
}

// "Z", or a sign and hours with optional minutes ("+9", "+09", "+09:00", "+0900").
bool ReadOffset(Cursor& cursor, std::int64_t& offsetTicks, bool allowZ) {
    if (allowZ && (cursor.Match('Z') || cursor.Match('z'))) {
        offsetTicks = 0;
        return true;
    }
    int sign = cursor.Match('+') ? 1 : (cursor.Match('-') ? -1 : 0);
    if (sign == 0) return false;
    int hours = 0, minutes = 0, digits = 0;
    // At most two digits are read as hours, so "+930" reads 93 and fails the limit of 14, while
    // "+0930" is 9 hours and 30 minutes.
    if (!cursor.Digits(1, 2, hours, &digits) || hours > 14) return false;
    if (cursor.Match(':')) {
        if (!cursor.Digits(2, 2, minutes)) return false;
    } else if (digits == 2 && !cursor.AtEnd() && cursor.Peek() >= '0' && cursor.Peek() <= '9') {
        if (!cursor.Digits(2, 2, minutes)) return false;
    }
    if (minutes > 59) return false;
    // The sign covers both parts: "-05:30" becomes minus 330 minutes, not minus 5 hours plus 30
    // minutes.
    offsetTicks = sign * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
    return true;
}

// What the readers collect before Build checks it. The defaults stand for parts the text leaves
// out: the first of the month, midnight, no fraction. -1 in dayOfWeek or meridiem means that the
// part was not given.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    int dayOfWeek = -1;
    int meridiem = -1;  // 0 AM, 1 PM
    bool hasOffset = false;
    std::int64_t offsetTicks = 0;
};

// Turns the collected fields into a value, or nullopt when they don't form one. Both ParseExact
// and TryParse end here, so field ranges are checked in this one place.
std::optional<DateTime> Build(const Fields& f) {
    int hour = f.hour;
    if (f.meridiem >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // Taking the hour modulo 12 first makes 12 AM hour 0 and 12 PM hour 12; 1 PM becomes 13.
        hour = hour % 12 + (f.meridiem == 1 ? 12 : 0);
    }
    auto value = DateTime::TryCreate(f.year, f.month, f.day, hour, f.minute, f.second);
    if (!value) return std::nullopt;
    // The weekday must fit the date as written, so this comes before the offset can move the value
    // to another day.
    if (f.dayOfWeek >= 0 && static_cast<int>(value->DayOfWeek()) != f.dayOfWeek) return std::nullopt;
    // The fraction is at most 9999999 ticks, less than a second, so the sum cannot pass MAX_TICKS
    // even in the last second of year 9999.
    std::int64_t ticks = value->Ticks() + f.fraction;
    if (!f.hasOffset) return DateTime(ticks);
    std::int64_t utc = ticks - f.offsetTicks;
    // Removing the offset can leave the supported range, as with 0001-01-01 00:00 at +09:00. The
    // DateTime constructor would throw there, so it is refused first.
    if (utc < 0 || utc > DateTime::MAX_TICKS) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

// Reads up to 7 fraction digits as ticks; further digits are read and dropped.
bool ReadFraction(Cursor& cursor, int minDigits, int maxDigits, std::int64_t& ticks) {
    int n = 0;
    ticks = 0;
    while (n < maxDigits && !cursor.AtEnd() && cursor.Peek() >= '0' && cursor.Peek() <= '9') {
        if (n < 7) ticks = ticks * 10 + (cursor.Peek() - '0');
        ++cursor.pos;
        ++n;
    }
    // Scales short fractions up to ticks: "5" is multiplied by 10 six times and gives 5000000,
    // half a second. With no digits the result stays 0, which is a success when minDigits is 0, as
    // for 'F'.
    for (int k = n; k < 7; ++k)
        ticks *= 10;
    return n >= minDigits;
}

// "H:mm[:ss[.fffffff]]" with one or two digits per field.
bool ReadTime(Cursor& cursor, Fields& f) {
    // Hours and minutes are both required; an hour alone is no time. Values such as 25:99 pass
    // here and are refused in Build.
    if (!cursor.Digits(1, 2, f.hour) || !cursor.Match(':') || !cursor.Digits(1, 2, f.minute)) return false;
    if (cursor.Match(':')) {
        if (!cursor.Digits(1, 2, f.second)) return false;
        if (cursor.Match('.') && !ReadFraction(cursor, 1, 64, f.fraction)) return false;
    }
    return true;
}

// These are UTF-8 bytes, so the parsed text must be UTF-8 for the marks to match.
constexpr std::string_view YEAR_MARK = "\xE5\xB9\xB4";   // 年
constexpr std::string_view MONTH_MARK = "\xE6\x9C\x88";  // 月
constexpr std::string_view DAY_MARK = "\xE6\x97\xA5";    // 日

// The first number and what follows it choose the form: a year mark, four digits with a separator,
// or one or two digits with a slash. Anything else fails, such as a three-digit year without the
// mark.
bool ReadDate(Cursor& cursor, Fields& f) {
    int first = 0, count = 0;
    if (!cursor.Digits(1, 4, first, &count)) return false;
    if (cursor.Match(YEAR_MARK)) {
        f.year = first;
        return cursor.Digits(1, 2, f.month) && cursor.Match(MONTH_MARK) && cursor.Digits(1, 2, f.day) &&
               cursor.Match(DAY_MARK);
    }
    if (count == 4) {
        char separator = cursor.Peek();
        if (separator != '-' && separator != '/' && separator != '.') return false;
        ++cursor.pos;
        f.year = first;
        // The second separator must equal the first, so "2024-3/5" is refused.
        return cursor.Digits(1, 2, f.month) && cursor.Match(separator) && cursor.Digits(1, 2, f.day);
    }
    if (count <= 2 && cursor.Match('/')) {
        // The invariant culture's month-first form.
        f.month = first;
        // "3/5/2024" is 5 March. The year needs four digits here, so no century has to be guessed.
        return cursor.Digits(1, 2, f.day) && cursor.Match('/') && cursor.Digits(4, 4, f.year);
    }
    return false;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Walks the format as FormatCustom does, but each case reads from the text instead of writing. The
// first mismatch ends it with nullopt; an unclosed quote throws from ReadQuoted, which ParseExact
// catches.
std::optional<DateTime> ParseExactOrThrow(std::string_view text, std::string_view format) {
    if (format.empty()) return std::nullopt;
    std::string pattern;
    if (format.size() == 1) {
        const char* standard = StandardPattern(format[0]);
        if (!standard) return std::nullopt;
        // pattern owns the expanded text that format views from here on, so it must live until the
        // loop ends.
        pattern = standard;
        format = pattern;
    }
    Fields f;
    bool hasDate = false;
    bool hasYear = false;
    Cursor cursor{text};
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        std::size_t run = RunLength(format, i);
        int n = static_cast<int>(run);
        bool ok = true;
        switch (c) {
            case 'y':
                hasDate = true;
                hasYear = true;
                if (n <= 2) {
                    ok = cursor.Digits(n, 2, f.year);
                    // Two-digit years follow the usual window: 00-49 are 2000s, 50-99 are 1900s.
                    f.year += f.year < 50 ? 2000 : 1900;
                } else {
                    // Three or more letters need exactly that many digits, and the year is taken
                    // as written.
                    ok = cursor.Digits(n, n, f.year);
                }
                break;
            case 'M':
                hasDate = true;
                if (n <= 2) {
                    ok = cursor.Digits(n, 2, f.month);
                } else {
                    int index = MatchName(cursor, n == 3 ? MONTH_ABBREVIATIONS : MONTH_NAMES);
                    ok = index >= 0;
                    f.month = index + 1;
                }
                break;
            case 'd':
                if (n <= 2) {
                    hasDate = true;
                    ok = cursor.Digits(n, 2, f.day);
                } else {
                    // A weekday does not set hasDate: it only checks the date and cannot choose
                    // one. "dddd HH:mm" therefore uses today and fails on any other weekday.
                    f.dayOfWeek = MatchName(cursor, n == 3 ? DAY_ABBREVIATIONS : DAY_NAMES);
                    ok = f.dayOfWeek >= 0;
                }
                break;
            case 'h':
            case 'H':
                ok = cursor.Digits(n >= 2 ? 2 : 1, 2, f.hour);
                // Without a marker a 12-hour time counts as morning, so "12:30" with "h:mm" is
                // 00:30. A marker read earlier is kept, and a later one overwrites this default.
                if (c == 'h' && f.meridiem < 0) f.meridiem = 0;
                break;
            case 'm':
                ok = cursor.Digits(n >= 2 ? 2 : 1, 2, f.minute);
                break;
            case 's':
                ok = cursor.Digits(n >= 2 ? 2 : 1, 2, f.second);
                break;
            case 'f':
            case 'F':
                ok = n <= 7 && ReadFraction(cursor, c == 'f' ? n : 0, n, f.fraction);
                break;
            case 't': {
                // A successful Match moves the cursor, so PM is tried only after AM has failed.
                // Two or more letters accept "AM" or "am", but not "Am".
                bool am = n == 1 ? (cursor.Match('A') || cursor.Match('a'))
                                 : (cursor.Match("AM") || cursor.Match("am"));
                bool pm = !am && (n == 1 ? (cursor.Match('P') || cursor.Match('p'))
                                         : (cursor.Match("PM") || cursor.Match("pm")));
                ok = am || pm;
                f.meridiem = pm ? 1 : 0;
                break;
            }
            case 'z':
            case 'K':
                // K may stand for nothing, as it does when an Unspecified value is formatted. At
                // the end of the text it passes without an offset, and the result stays
                // Unspecified.
                if (c == 'K' && cursor.AtEnd()) break;
                // Only K takes "Z"; the z specifiers need a sign and digits. Build converts a
                // value with an offset to local time.
                ok = ReadOffset(cursor, f.offsetTicks, c == 'K');
                f.hasOffset = true;
                if (c == 'K') run = 1;
                break;
            case '\'':
            case '"': {
                std::string literal;
                // As in FormatCustom, the run becomes the whole quoted part of the format, which
                // the text must contain without its quotes.
                run = ReadQuoted(format, i, literal) - i;
                ok = cursor.Match(literal);
                break;
            }
            case '%':
                ok = i + 1 < format.size() && format[i + 1] != '%';
                run = 1;
                break;
            case '\\':
                ok = i + 1 < format.size() && cursor.Match(format[i + 1]);
                run = 2;
                break;
            default:
                ok = cursor.Match(format.substr(i, run));
                break;
        }
        if (!ok) return std::nullopt;
        i += run;
    }
    // Text left over after the format is used up is a mismatch, trailing spaces included.
    if (!cursor.AtEnd()) return std::nullopt;
    if (!hasDate) {
        // A time alone is on today's date; a date without a year is in this year.
        Clock::Now().GetDate(f.year, f.month, f.day);
    } else if (!hasYear) {
        // "02/29" with "MM/dd" therefore parses only while the current year is a leap year.
        f.year = Clock::Now().Year();
    }
    return Build(f);
}

}  // namespace

std::string DateTime::ToString() const {
    return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    if (format.size() == 1) {
        const char* pattern = StandardPattern(format[0]);
        if (!pattern) throw FormatException(BAD_FORMAT);
        // Only U, and R on a Local value, convert to UTC first; the other letters print the value
        // as it stands.
        DateTime value = *this;
        if (format[0] == 'U' || ((format[0] == 'r' || format[0] == 'R') && _kind == DateTimeKind::Local))
            value = ToUniversalTime();
        return FormatCustom(value, pattern);
    }
    return FormatCustom(*this, format);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    try {
        return ParseExactOrThrow(text, format);
    } catch (const FormatException&) {
        // An invalid format (an unclosed quote) matches nothing.
        return std::nullopt;
    }
}

// Reads a date, then optionally a time, then optionally an offset, and requires the whole trimmed
// text to be used. Ranges are left to Build.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    Cursor cursor{text};
    Fields f;
    if (!ReadDate(cursor, f)) return std::nullopt;
    if (!cursor.AtEnd()) {
        std::size_t before = cursor.pos;
        if (!cursor.Match('T')) cursor.SkipSpaces();
        // Something must separate date and time, either one 'T' or spaces and tabs. An unmoved
        // cursor means neither was there, which also refuses an offset directly after the date, as
        // in "2024-01-02Z".
        if (cursor.pos == before || !ReadTime(cursor, f)) return std::nullopt;
        cursor.SkipSpaces();
        if (!cursor.AtEnd()) {
            if (!ReadOffset(cursor, f.offsetTicks, true)) return std::nullopt;
            f.hasOffset = true;
        }
    }
    if (!cursor.AtEnd()) return std::nullopt;
    return Build(f);
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    // The message quotes the text as passed in; TryParse trims only its own view of it.
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace Engine
