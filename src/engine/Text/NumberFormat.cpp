/*
 * Formats integers and floating-point values by .NET-style format strings and appends the text to
 * the caller's buffer. A finite value is first turned into a Digits record (decimal digits, scale,
 * sign), and the layout functions then only decide where those digits go. ParseStandard chooses
 * between the standard letters and the custom path of SplitSections, Analyse and WriteSection.
 * Rounding comes before layout: to_chars does it for floating-point values under standard formats,
 * RoundDigits for integers and custom formats. Hexadecimal output skips the digits and works on
 * the raw bits, and an integer with an empty format is written directly.
 */
#include "Text/NumberFormat.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "Base/FormatException.h"

namespace Engine::NumberFormat {
namespace {

constexpr const char* BAD_SPECIFIER = "Format specifier was invalid.";
constexpr int MAX_PRECISION = 99;
// Room for every integer digit of a double plus the largest precision.
constexpr int MAX_DIGITS = 512;

// A decimal number: 0.d1 d2 d3 ... x 10^scale, without leading or trailing zeros.
// No digits means zero.
struct Digits {
    // ASCII characters without a terminator; only the first `count` of them have a value.
    char digits[MAX_DIGITS];
    int count = 0;
    // The number of digits before the point when positive: 123.45 is "12345" with scale 3, 0.00012
    // is "12" with scale -3.
    int scale = 0;
    bool negative = false;
};

// Reads to_chars output ("123.45", "1.2345e+02", "0.00012") into `d`.
void ReadChars(const char* first, const char* last, Digits& d) {
    // Only the digits and the scale are set here. The caller keeps `negative` itself, because the
    // text read is that of a magnitude.
    d.count = 0;
    int integerDigits = 0;
    bool seenPoint = false;
    int exponent = 0;
    for (const char* p = first; p < last; ++p) {
        char c = *p;
        if (c == '.') {
            seenPoint = true;
        } else if (c == 'e') {
            // from_chars accepts a '-' but not a '+', so the plus has to be stepped over.
            std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, exponent);
            break;
        } else if (d.count < MAX_DIGITS) {
            d.digits[d.count++] = c;
            if (!seenPoint) ++integerDigits;
        }
    }
    int lead = 0;
    while (lead < d.count && d.digits[lead] == '0')
        ++lead;
    // Zero has one form, no digits and scale 0. The layout functions test `count` for it and rely
    // on the scale being 0.
    if (lead == d.count) {
        d.count = 0;
        d.scale = 0;
        return;
    }
    for (int i = lead; i < d.count; ++i)
        d.digits[i - lead] = d.digits[i];
    d.count -= lead;
    // For "1.2345e+02" this is 1 - 0 + 2 = 3. For "0.00012" there is one integer digit and four
    // leading zeros, so 1 - 4 = -3.
    d.scale = integerDigits - lead + exponent;
    // Dropping trailing zeros leaves the scale alone: 100 becomes "1" with scale 3, and DigitAt
    // supplies the zeros again.
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
}

// True when |x| lies exactly half-way between two multiples of 10^-p.
bool IsExactTie(double x, int p) {
    // frexp has no useful exponent for zero or non-finite values, and neither can be a tie.
    if (x == 0.0 || !std::isfinite(x)) return false;
    int e = 0;
    double f = std::frexp(std::fabs(x), &e);
    // The fraction lies in [0.5, 1), so scaling it by 2^53 gives the whole significand as an exact
    // integer.
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    int zeros = std::countr_zero(m);
    std::uint64_t odd = m >> zeros;
    int exponent = e - 53 + zeros;  // |x| = odd * 2^exponent
    // |x| * 10^p * 2 must be an odd integer.
    if (exponent + p + 1 != 0) return false;
    // |x| * 10^p * 2 is odd * 5^p * 2^(exponent + p + 1). With the power of two gone, 5^p is an
    // odd integer for p >= 0, so the product is odd too. 0.125 is 1 * 2^-3, and with p = 2 the sum
    // -3 + 2 + 1 is 0: a tie.
    if (p >= 0) return true;
    // For negative p, `odd` must be divisible by 5^-p. It is below 2^53 and 5^23 is larger than
    // that, so no multiple can exist; the limit also keeps pow5 within 64 bits.
    if (-p > 22) return false;
    std::uint64_t pow5 = 1;
    for (int i = 0; i < -p; ++i)
        pow5 *= 5;
    return odd % pow5 == 0;
}

// Moves an exact tie just past the midpoint so correct rounding goes away from zero.
double AwayFromTie(double magnitude, int p) {
    // to_chars sends exact ties to the even digit, so 2.5 with no decimals would give "2". The
    // next double up is beyond the midpoint and rounds to "3". The argument is a magnitude, so up
    // is also away from zero.
    return IsExactTie(magnitude, p) ? std::nextafter(magnitude, INFINITY) : magnitude;
}

// Without a precision, to_chars yields the fewest digits that read back to the same value.
// Scientific notation keeps the text short whatever the exponent, so a small buffer is enough.
void ShortestDigits(double magnitude, Digits& d) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    ReadChars(buffer, result.ptr, d);
}

// Needs its own overload because the shortest text depends on the type: 0.1f gives "1", but
// widened to double first it would give "10000000149011612".
void ShortestDigits(float magnitude, Digits& d) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    ReadChars(buffer, result.ptr, d);
}

// Correctly rounded to `fraction` digits after the point.
void FractionalDigits(double magnitude, int fraction, Digits& d) {
    // The largest double has 309 integer digits, and "P" asks for up to 99 + 2 fraction digits, so
    // the text fits here and in Digits.
    char buffer[MAX_DIGITS + 16];
    magnitude = AwayFromTie(magnitude, fraction);
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, fraction);
    ReadChars(buffer, result.ptr, d);
}

// Correctly rounded to `significant` digits.
void SignificantDigits(double magnitude, int significant, Digits& d) {
    char buffer[MAX_DIGITS + 16];
    // log10 of zero is minus infinity, which cannot be converted to int.
    if (magnitude != 0.0) {
        int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        // Turns a count of significant digits into decimal places. 125 with two digits has
        // exponent 2, so p is 2 - 1 - 2 = -1; it is a tie between 120 and 130 and goes to 130.
        magnitude = AwayFromTie(magnitude, significant - 1 - exponent);
    }
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                significant - 1);
    ReadChars(buffer, result.ptr, d);
}

void IntegerDigits(std::uint64_t magnitude, Digits& d) {
    // The largest 64-bit value has 20 digits.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    ReadChars(buffer, result.ptr, d);
}

// Keeps `keep` digits (counted from the first), rounding half up on the digits themselves.
void RoundDigits(Digits& d, int keep) {
    // Nothing would be dropped. Missing digits are not added here, since DigitAt reads them as
    // zeros.
    if (keep >= d.count) return;
    // The first digit lies more than one place below the last kept place, so the value is under
    // half a unit. 0.004 to one decimal has scale -2 and keep -1, which gives zero.
    if (keep < 0) {
        d.count = 0;
        d.scale = 0;
        return;
    }
    // The first dropped digit decides alone. `keep` may be 0: 0.06 to one decimal has scale -1,
    // rounds up through the carry branch below and becomes "1" with scale 0, which is 0.1.
    bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        // Nines that take the carry would turn into trailing zeros, so they are cut off: 1996 kept
        // to three digits becomes "2" with scale 4.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            --i;
        // All kept digits were nines, so the number gains a place: 999 kept to two digits becomes
        // "1" with scale 4, which is 1000.
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            d.scale += 1;
            return;
        }
        d.digits[i] += 1;
        d.count = i + 1;
    }
    // Without a carry the kept digits can end in zeros, as when 1004 is cut to "100", and these
    // are stripped to keep the form ReadChars gives.
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0) d.scale = 0;
}

// Positions outside the stored digits read as zero. That covers stripped trailing zeros, and the
// zeros after the point of a small number: 0.05 has scale -1, so its first decimal is index -1.
char DigitAt(const Digits& d, int index) {
    return index >= 0 && index < d.count ? d.digits[index] : '0';
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    char buffer[8];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent < 0 ? -exponent : exponent);
    // Pads to the minimum width only, so longer exponents are written in full: 5 with three digits
    // is "+005".
    for (auto n = result.ptr - buffer; n < minDigits; ++n)
        out += '0';
    out.append(buffer, result.ptr);
}

// [int].[fraction digits], integer part grouped by thousands when asked.
void AppendFixed(std::string& out, const Digits& d, int fraction, bool grouping) {
    if (d.scale <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.scale; ++i) {
            out += DigitAt(d, i);
            // The number of integer digits still to come. 1234567 gets its commas where 6 and 3
            // remain.
            int position = d.scale - 1 - i;
            if (grouping && position > 0 && position % 3 == 0) out += ',';
        }
    }
    // Digits past `fraction` would be cut off rather than rounded, so callers round first.
    if (fraction > 0) {
        out += '.';
        for (int i = 0; i < fraction; ++i)
            out += DigitAt(d, d.scale + i);
    }
}

void AppendScientific(std::string& out, const Digits& d, int fraction, char letter, int minExponentDigits) {
    out += DigitAt(d, 0);
    if (fraction > 0) {
        out += '.';
        for (int i = 1; i <= fraction; ++i)
            out += DigitAt(d, i);
    }
    // The scale counts from a point before the first digit, but one digit is written ahead of the
    // point, hence the minus one. Zero is given exponent 0.
    AppendExponent(out, d.count == 0 ? 0 : d.scale - 1, letter, minExponentDigits);
}

// The "G" layout: plain unless the exponent is past `maxDigits` or below -5.
void AppendGeneral(std::string& out, const Digits& d, int maxDigits, char letter) {
    if (d.count == 0) {
        out += '0';
        return;
    }
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05".
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, d.count - 1);
        }
        AppendExponent(out, d.scale - 1, letter, 2);
        return;
    }
    // 0.0012 is "12" with scale -2: two zeros follow the point, then the digits.
    if (d.scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.scale), '0');
        out.append(d.digits, d.count);
        return;
    }
    for (int i = 0; i < d.scale; ++i)
        out += DigitAt(d, i);
    if (d.count > d.scale) {
        out += '.';
        out.append(d.digits + d.scale, d.count - d.scale);
    }
}

struct Standard {
    // Keeps its case, which later selects the hexadecimal digits and the exponent letter.
    char letter = 0;
    int precision = -1;  // -1: not given
};

// A letter and up to nine digits is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, Standard& standard) {
    if (format.empty()) {
        standard.letter = 'G';
        return true;
    }
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // Nine digits at most also keep the sum below within an int.
    if (format.size() > 10) return false;
    int precision = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        // The precision stays -1 until a digit is seen, so "F" (default places) and "F0" (none)
        // remain distinct.
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    if (precision > MAX_PRECISION)
        throw FormatException("Precision specified exceeds the maximum of 99 supported by this formatter.");
    standard.letter = c;
    standard.precision = precision;
    return true;
}

// ---- custom formats ----

// Splits at unquoted, unescaped ';' (at most three sections).
int SplitSections(std::string_view format, std::string_view (&sections)[3]) {
    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // The escaped character is skipped, so "\;" does not split.
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            // A quote that is never closed runs to the end of the format and hides later
            // semicolons.
            std::size_t close = format.find(c, i + 1);
            // Two splits are the limit, so a third ';' stays in the last section as ordinary text.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';' && count < 2) {
            sections[count++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    // The rest is always stored, even when empty, so there is at least one section.
    sections[count++] = format.substr(start);
    return count;
}

constexpr std::string_view PER_MILLE = "\xE2\x80\xB0";  // ‰

// What one section asks for, measured before writing because the number must be scaled and rounded
// first.
struct Layout {
    int integerPlaceholders = 0;
    int firstIntegerZero = -1;  // index among integer placeholders
    int fractionPlaceholders = 0;
    int lastFractionZero = 0;  // placeholders up to and including the last '0' after the point
    bool grouping = false;
    // A power of ten: +2 for each '%', +3 for each per mille sign, -3 for each scaling comma.
    int scaleAdjust = 0;
};

// Must skip escapes and quoted text in the same way as WriteSection, or the counts would not match
// the placeholders that get written.
Layout Analyse(std::string_view section) {
    Layout layout;
    bool afterPoint = false;
    int commaAt = -1, commaRun = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '0':
            case '#':
                if (afterPoint) {
                    ++layout.fractionPlaceholders;
                    if (c == '0') layout.lastFractionZero = layout.fractionPlaceholders;
                } else {
                    if (c == '0' && layout.firstIntegerZero < 0)
                        layout.firstIntegerZero = layout.integerPlaceholders;
                    ++layout.integerPlaceholders;
                }
                break;
            case '.':
                afterPoint = true;
                break;
            case ',':
                // Commas between placeholders group; commas right before the point divide by 1000.
                if (!afterPoint && layout.integerPlaceholders > 0) {
                    // commaAt holds the number of integer placeholders seen at the latest comma.
                    // In "#,##0,," the first comma is at 1; the next, at 4, shows that the first
                    // one stood between placeholders and turns grouping on, and the last makes the
                    // run 2.
                    if (commaAt == layout.integerPlaceholders) {
                        ++commaRun;
                    } else {
                        if (commaAt >= 0) layout.grouping = true;
                        commaAt = layout.integerPlaceholders;
                        commaRun = 1;
                    }
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case '\\':
                ++i;
                break;
            case '\'':
            case '"': {
                std::size_t close = section.find(c, i + 1);
                i = close == std::string_view::npos ? section.size() : close;
                break;
            }
            case 'E':
            case 'e': {
                // Scientific custom formats ("0.0E+0") are not needed; refuse them rather than
                // write the exponent digits as integer digits.
                std::size_t next = i + 1;
                if (next < section.size() && (section[next] == '+' || section[next] == '-')) ++next;
                // An 'e' without a following zero, signed or not, is ordinary text.
                if (next < section.size() && section[next] == '0')
                    throw FormatException("Scientific notation in a custom numeric format is not supported.");
                break;
            }
            default:
                // The sign takes three bytes and matches only at its first one, so it counts once.
                if (section.substr(i, PER_MILLE.size()) == PER_MILLE) layout.scaleAdjust += 3;
                break;
        }
    }
    // Only the end of the scan tells what the last run of commas meant. With no integer
    // placeholder after it, each comma divides by 1000, so "#,##0,," shows millions.
    if (commaAt >= 0) {
        if (commaAt == layout.integerPlaceholders)
            layout.scaleAdjust -= 3 * commaRun;
        else
            layout.grouping = true;
    }
    // Without a '0' the minimum width becomes 0, so zero formatted with "#" writes nothing.
    if (layout.firstIntegerZero < 0) layout.firstIntegerZero = layout.integerPlaceholders;
    return layout;
}

void WriteSection(std::string& out, std::string_view section, const Layout& layout, const Digits& d,
                  bool sign) {
    // The integer digits, padded to the '0' placeholders.
    char integer[MAX_DIGITS + 8];
    int length = 0;
    // Placeholders from the first '0' on must show a digit: "#0##" needs three. 5 with "000" is
    // stored as "005".
    int minimum = layout.integerPlaceholders - layout.firstIntegerZero;
    int own = d.scale > 0 ? d.scale : 0;
    for (int i = own; i < minimum && length < MAX_DIGITS; ++i)
        integer[length++] = '0';
    for (int i = 0; i < own && length < MAX_DIGITS; ++i)
        integer[length++] = DigitAt(d, i);

    // Decimals reach to the last '0' placeholder or the last nonzero digit, whichever is further.
    // "0.0##" gives "5.0" for 5 and "1.25" for 1.25.
    int fractionShown = layout.lastFractionZero;
    for (int i = 0; i < layout.fractionPlaceholders; ++i) {
        if (DigitAt(d, d.scale + i) != '0') fractionShown = fractionShown > i + 1 ? fractionShown : i + 1;
    }

    // The sign goes ahead of the whole section, literal text included.
    if (sign) out += '-';
    auto emit = [&](int index) {
        out += integer[index];
        int position = length - 1 - index;
        if (layout.grouping && position > 0 && position % 3 == 0) out += ',';
    };
    int placeholder = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    bool integerWritten = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '0':
            case '#':
                if (afterPoint) {
                    if (fractionIndex < fractionShown) out += DigitAt(d, d.scale + fractionIndex);
                    ++fractionIndex;
                } else {
                    int position = layout.integerPlaceholders - 1 - placeholder;
                    // The first placeholder also writes the digits that have no placeholder of
                    // their own. 12345 with "0-00" has two extra, so "12" comes out with the "3",
                    // then "-45".
                    if (placeholder == 0) {
                        for (int k = 0; k < length - layout.integerPlaceholders; ++k)
                            emit(k);
                        integerWritten = true;
                    }
                    // A placeholder to the left of the number's first digit writes nothing.
                    if (position < length) emit(length - 1 - position);
                    ++placeholder;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // With no placeholder before the point the integer digits still have to
                    // appear: 12.5 with ".00" is "12.50", while 0.5 is ".50".
                    if (!integerWritten) {
                        for (int k = 0; k < length; ++k)
                            emit(k);
                        integerWritten = true;
                    }
                    // "0.##" drops the point as well when no decimals are shown, so 3 is "3".
                    if (fractionShown > 0) out += '.';
                }
                break;
            case ',':
                break;
            case '\\':
                if (i + 1 < section.size()) out += section[++i];
                break;
            case '\'':
            case '"': {
                std::size_t close = section.find(c, i + 1);
                if (close == std::string_view::npos) close = section.size();
                out.append(section.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            // Literal text is copied byte by byte, including '%' and multi-byte characters.
            default:
                out += c;
                break;
        }
    }
}

void AppendCustom(std::string& out, std::string_view format, Digits& d) {
    std::string_view sections[3];
    int count = SplitSections(format, sections);
    // Taken before rounding, to tell a true zero from a value that only rounds to zero.
    bool zero = d.count == 0;
    int index = 0;
    if (zero && count == 3)
        index = 2;
    else if (d.negative && !zero && count >= 2 && !sections[1].empty())
        index = 1;

    Layout layout = Analyse(sections[index]);
    Digits rounded = d;
    // Scaling only moves the point, so it is exact: 0.25 with "0%" goes from scale 0 to 2 and
    // gives "25%". Zero keeps scale 0, otherwise it would get extra integer digits.
    if (rounded.count > 0) rounded.scale += layout.scaleAdjust;
    // The digits to keep are counted from the first one. 1.15 with "0.0" has scale 1 and one
    // decimal, so two of "115" stay and the 5 rounds them up to "12".
    RoundDigits(rounded, rounded.scale + layout.fractionPlaceholders);
    if (rounded.count == 0 && !zero) {
        // Rounded to zero: the zero section when there is one, else the first.
        index = count == 3 ? 2 : 0;
        // The layout belongs to a section, so a change of section needs a new one.
        layout = Analyse(sections[index]);
    }
    // The second section replaces the minus, so -5 with "0;(0)" is "(5)". An empty second section
    // falls back to the first, with the sign; a value rounded to zero has none.
    bool sign = d.negative && index == 0 && rounded.count > 0;
    WriteSection(out, sections[index], layout, rounded, sign);
}

// ---- entry points ----

void AppendSpecial(std::string& out, double value) {
    // NaN compares false with everything, so it is tested before the sign.
    if (std::isnan(value))
        out += "NaN";
    else
        out += value < 0 ? "-Infinity" : "Infinity";
}

// `d` is rounded in place, and `bits` is the two's complement pattern that only "X" reads.
void AppendIntegerStandard(std::string& out, const Standard& s, Digits& d, std::uint64_t bits,
                           int byteWidth) {
    char upper = static_cast<char>(s.letter & ~0x20);
    int p = s.precision;
    switch (upper) {
        case 'D': {
            if (d.negative) out += '-';
            for (int i = d.scale; i < p; ++i)
                out += '0';
            if (d.count == 0) {
                // Zero has scale 0, so the padding has already written `p` zeros; one more is due
                // only when there was no padding.
                if (p <= 0) out += '0';
            } else {
                for (int i = 0; i < d.scale; ++i)
                    out += DigitAt(d, i);
            }
            return;
        }
        case 'X': {
            const char* hex = s.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            // A negative value arrives sign-extended to 64 bits and is cut to its own width, so -1
            // in one byte gives "FF". Width 8 is left out because shifting by 64 is undefined.
            if (byteWidth < 8) bits &= (std::uint64_t{1} << (byteWidth * 8)) - 1;
            char buffer[16];
            int n = 0;
            // Runs at least once, so zero gives one digit. The digits come out lowest first and
            // are written in reverse.
            do {
                buffer[n++] = hex[bits & 0xF];
                bits >>= 4;
            } while (bits != 0);
            for (int i = n; i < p; ++i)
                out += '0';
            while (n > 0)
                out += buffer[--n];
            return;
        }
        case 'G':
        case 'R':
            if (upper == 'R') throw FormatException(BAD_SPECIFIER);
            if (p > 0 && p < d.count) RoundDigits(d, p);
            if (d.negative) out += '-';
            // No 64-bit integer has more than 20 digits, so without a precision the layout stays
            // plain. 12345 with "G3" has scale 5 > 3 and becomes "1.23E+04".
            AppendGeneral(out, d, p > 0 ? p : 20, s.letter == 'g' ? 'e' : 'E');
            return;
        case 'E':
            // One digit stands before the point in addition to the `p` after it.
            RoundDigits(d, (p < 0 ? 6 : p) + 1);
            if (d.negative) out += '-';
            AppendScientific(out, d, p < 0 ? 6 : p, s.letter, 3);
            return;
        default:
            throw FormatException(BAD_SPECIFIER);
    }
}

// F, N, P, C for digits already rounded to the right number of places.
bool AppendFixedKinds(std::string& out, char upper, int p, const Digits& d, bool negative) {
    switch (upper) {
        case 'F':
            if (negative) out += '-';
            AppendFixed(out, d, p < 0 ? 2 : p, false);
            return true;
        case 'N':
            if (negative) out += '-';
            AppendFixed(out, d, p < 0 ? 2 : p, true);
            return true;
        case 'P':
            if (negative) out += '-';
            AppendFixed(out, d, p < 0 ? 2 : p, true);
            out += " %";
            return true;
        case 'C':
            // A negative amount is put in parentheses instead of getting a minus.
            out += negative ? "(\xC2\xA4" : "\xC2\xA4";
            AppendFixed(out, d, p < 0 ? 2 : p, true);
            if (negative) out += ')';
            return true;
        default:
            return false;
    }
}

void AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t bits,
                   std::string_view format, int byteWidth) {
    // Gives the same text as "G" without building Digits.
    if (format.empty()) {
        char buffer[24];
        if (negative) out += '-';
        auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        out.append(buffer, result.ptr);
        return;
    }
    Digits d;
    IntegerDigits(magnitude, d);
    d.negative = negative;
    Standard s;
    if (!ParseStandard(format, s)) {
        AppendCustom(out, format, d);
        return;
    }
    char upper = static_cast<char>(s.letter & ~0x20);
    if (upper == 'F' || upper == 'N' || upper == 'P' || upper == 'C') {
        int p = s.precision < 0 ? 2 : s.precision;
        // Multiplies by 100 by moving the point; zero must keep scale 0 or its integer part would
        // be "00". Integers have no decimals, so these formats need no rounding.
        if (upper == 'P') d.scale += d.count > 0 ? 2 : 0;
        AppendFixedKinds(out, upper, p, d, negative);
        return;
    }
    AppendIntegerStandard(out, s, d, bits, byteWidth);
}

template <class T>
void AppendFloating(std::string& out, T value, std::string_view format, int roundTripDigits,
                    int customDigits) {
    Standard s;
    bool standard = ParseStandard(format, s);
    if (standard) {
        char upper = static_cast<char>(s.letter & ~0x20);
        // Checked before the non-finite case, so NaN with "X" throws like any other value.
        if (std::string_view("CEFGNPR").find(upper) == std::string_view::npos)
            throw FormatException(BAD_SPECIFIER);
    }
    if (!std::isfinite(value)) {
        AppendSpecial(out, static_cast<double>(value));
        return;
    }
    // signbit also sees the minus of negative zero, which a comparison with 0 would miss.
    bool negative = std::signbit(value);
    T magnitude = std::fabs(value);
    Digits d;
    d.negative = negative;
    if (!standard) {
        // Rounding to the type's dependable digits first removes binary noise: 1.15, stored
        // slightly lower, becomes "115" again before the custom format rounds it.
        SignificantDigits(static_cast<double>(magnitude), customDigits, d);
        d.negative = negative;
        AppendCustom(out, format, d);
        return;
    }
    char upper = static_cast<char>(s.letter & ~0x20);
    int p = s.precision;
    char letter = (s.letter & 0x20) ? 'e' : 'E';
    switch (upper) {
        case 'R':
        case 'G':
            // "G0" is treated like "G" without a precision.
            if (p <= 0) {
                ShortestDigits(magnitude, d);
                if (negative) out += '-';
                AppendGeneral(out, d, d.count > roundTripDigits ? d.count : roundTripDigits, letter);
            } else {
                SignificantDigits(static_cast<double>(magnitude), p, d);
                if (negative) out += '-';
                AppendGeneral(out, d, p, letter);
            }
            return;
        case 'E': {
            int fraction = p < 0 ? 6 : p;
            SignificantDigits(static_cast<double>(magnitude), fraction + 1, d);
            if (negative) out += '-';
            AppendScientific(out, d, fraction, letter, 3);
            return;
        }
        default: {
            int fraction = p < 0 ? 2 : p;
            if (upper == 'P') {
                // Rounds two places further before the point moves, which avoids the error of a
                // floating-point multiplication: 0.12345 with "P1" becomes 0.123 and then 12.3.
                FractionalDigits(static_cast<double>(magnitude), fraction + 2, d);
                if (d.count > 0) d.scale += 2;
            } else {
                FractionalDigits(static_cast<double>(magnitude), fraction, d);
            }
            AppendFixedKinds(out, upper, fraction, d, negative);
            return;
        }
    }
}

}  // namespace

void AppendSigned(std::string& out, std::int64_t value, std::string_view format, int byteWidth) {
    // Negating in unsigned arithmetic also works for the smallest value, whose magnitude does not
    // fit in int64_t.
    std::uint64_t magnitude =
        value < 0 ? 0ull - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    AppendInteger(out, magnitude, value < 0, static_cast<std::uint64_t>(value), format, byteWidth);
}

void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view format, int byteWidth) {
    AppendInteger(out, value, false, value, format, byteWidth);
}

void AppendDouble(std::string& out, double value, std::string_view format) {
    AppendFloating(out, value, format, 17, 15);
}

void AppendFloat(std::string& out, float value, std::string_view format) {
    // `value` is passed as a float so that the template picks the float overload of
    // ShortestDigits.
    AppendFloating(out, value, format, 9, 7);
}

}  // namespace Engine::NumberFormat
