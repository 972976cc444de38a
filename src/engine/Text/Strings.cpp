/*
 * Splits, trims, replaces, compares and parses text held in string views. Trimming works on whole
 * UTF-8 code points and knows Unicode white space, while case handling changes ASCII letters only.
 * The number parsers trim first and report failure as an empty optional; ParseInt and ParseInt64
 * turn that into exceptions, with an overflow flag choosing which one. The trim functions and
 * SplitViews return views into the caller's text, which must outlive them.
 */
#include "Text/Strings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Base/FormatException.h"
#include "Text/Utf8.h"

namespace Engine::Strings {
namespace {

bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            // U+200B, the zero-width space, lies just outside this range and is not trimmed.
            return c >= 0x2000 && c <= 0x200A;
    }
}

// The byte length of the white-space code point at `pos`, or 0.
std::size_t WhiteSpaceAt(std::string_view text, std::size_t pos) {
    // `pos` must be inside the text. ASCII is settled from the one byte, without decoding.
    auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return IsWhiteSpace(lead) ? 1 : 0;
    std::size_t next = pos;
    char32_t c = Utf8::NextCodePoint(text, next);
    return c != Utf8::REPLACEMENT_CHARACTER && IsWhiteSpace(c) ? next - pos : 0;
}

// The byte length of a white-space code point ending at `end`, or 0.
std::size_t WhiteSpaceBefore(std::string_view text, std::size_t end) {
    // `end` must be greater than 0.
    auto last = static_cast<unsigned char>(text[end - 1]);
    if (last < 0x80) return IsWhiteSpace(last) ? 1 : 0;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, at most four bytes in all,
    // the longest UTF-8 sequence.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    std::size_t length = WhiteSpaceAt(text, start);
    // The code point has to end exactly at `end`; otherwise stray continuation bytes after a space
    // would be taken as part of it.
    return start + length == end ? length : 0;
}

// Accepts an optional sign and ASCII digits, with white space around them. An empty result means
// malformed text unless `overflow` is set, which means well-formed but out of range.
template <class Int>
std::optional<Int> ParseInteger(std::string_view text, bool& overflow) {
    overflow = false;
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    using Unsigned = std::make_unsigned_t<Int>;
    // The largest magnitude allowed, one higher for negative numbers: 2147483647 or 2147483648 for
    // 32 bits.
    Unsigned limit = negative ? static_cast<Unsigned>(std::numeric_limits<Int>::max()) + 1u
                              : static_cast<Unsigned>(std::numeric_limits<Int>::max());
    Unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        auto digit = static_cast<Unsigned>(c - '0');
        // Tests before multiplying, so `value` cannot wrap. With limit 2147483647 and value
        // 214748364, digit 7 gives 214748364 and passes, while digit 8 gives 214748363 and
        // overflows.
        if (value > (limit - digit) / 10) {
            overflow = true;
            // Keep scanning so junk after a long number still reads as malformed.
            for (char rest : text) {
                if (rest < '0' || rest > '9') {
                    overflow = false;
                    return std::nullopt;
                }
            }
            return std::nullopt;
        }
        value = static_cast<Unsigned>(value * 10 + digit);
    }
    // Negated as unsigned because the magnitude of the smallest value does not fit in Int.
    if (negative) return static_cast<Int>(Unsigned{0} - value);
    return static_cast<Int>(value);
}

// Decimal exponent of the leading digit of a number text that parsed out of range.
bool TooLarge(std::string_view number) {
    // from_chars uses one error code for too large and too small and leaves the value unset, so
    // the text itself has to tell which it was.
    int exponent = 0;
    std::size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
        long long value = 0;
        auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The exponent does not even fit in 64 bits, so its sign alone decides.
        if (result.ec == std::errc::result_out_of_range) return digits[0] != '-';
        exponent = static_cast<int>(value > 100000 ? 100000 : (value < -100000 ? -100000 : value));
        number = number.substr(0, e);
    }
    std::size_t point = number.find('.');
    std::size_t first = number.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;
    // The power of ten of the first nonzero digit: 2 for "123", 1 for "12.5", -3 for "0.005".
    long long position = point == std::string_view::npos ? static_cast<long long>(number.size()) - 1 - first
                         : first < point                 ? static_cast<long long>(point) - 1 - first
                                                         : -static_cast<long long>(first - point);
    // The number is known to be out of range, so the sign of the exponent is enough: "1e400" gives
    // 400, "0.001e-400" gives -403.
    return position + exponent > 0;
}

template <class Float>
std::optional<Float> ParseFloating(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars takes no sign of its own here, so "--1" and "+-1" stay malformed.
    if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
    Float value{};
    // from_chars ignores the locale: the decimal separator is a point, and a comma makes the text
    // malformed.
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be used up, so "1.5x" is refused.
    if (result.ptr != text.data() + text.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range is not a failure here: "1e400" reads as infinity and "1e-400" as zero.
        value = TooLarge(text) ? std::numeric_limits<Float>::infinity() : Float{0};
    } else if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    // Negating at the end keeps the sign of zero, so "-0" gives negative zero.
    return negative ? -value : value;
}

}  // namespace

namespace {

// The pieces between separators, empty ones kept, as `Piece` (a string or a view of `text`).
template <class Piece, class Separator>
std::vector<Piece> SplitInto(std::string_view text, Separator separator, std::size_t separatorSize) {
    // There is one piece more than there are separators, so empty text gives a single empty piece.
    std::vector<Piece> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        // separatorSize must not be 0, or `start` would never move and the loop would not end.
        start = end + separatorSize;
    }
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return SplitInto<std::string>(text, separator, 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator splits nothing and is kept away from SplitInto, which could not advance.
    if (separator.empty()) return {std::string(text)};
    return SplitInto<std::string>(text, separator, separator.size());
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    return SplitInto<std::string_view>(text, separator, 1);
}

std::string_view TrimStart(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t length = WhiteSpaceAt(text, pos);
        if (length == 0) break;
        pos += length;
    }
    return text.substr(pos);
}

std::string_view TrimEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t length = WhiteSpaceBefore(text, end);
        if (length == 0) break;
        end -= length;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match everywhere without moving on.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        std::size_t found = text.find(from, start);
        if (found == std::string_view::npos) {
            out.append(text.substr(start));
            return out;
        }
        out.append(text.substr(start, found - start));
        out.append(to);
        // The search resumes after the match in the source, so inserted text is not searched
        // again: replacing "a" with "aa" in "aa" gives "aaaa".
        start = found + from.size();
    }
}

// Bytes of multi-byte characters are outside 'A' to 'Z', so the UTF-8 and the length stay
// unchanged.
std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folding ASCII case does not change the length, so different sizes cannot be equal.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

bool LessIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned so that non-ASCII bytes sort after ASCII whether or not char is
        // signed.
        auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        auto y = static_cast<unsigned char>(AsciiLower(b[i]));
        if (x != y) return x < y;
    }
    // When one text is a prefix of the other, the shorter comes first.
    return a.size() < b.size();
}

std::optional<std::int32_t> TryParseInt(std::string_view text) {
    bool overflow = false;
    // The flag is dropped: callers see the same empty result for malformed and out-of-range text.
    return ParseInteger<std::int32_t>(text, overflow);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    bool overflow = false;
    return ParseInteger<std::int64_t>(text, overflow);
}

std::int32_t ParseInt(std::string_view text) {
    bool overflow = false;
    if (auto value = ParseInteger<std::int32_t>(text, overflow)) return *value;
    // The flag is set only for well-formed digits, so a long number followed by junk throws
    // FormatException.
    if (overflow) throw std::overflow_error("Value was either too large or too small for an Int32.");
    throw FormatException("Input string was not in a correct format.");
}

std::int64_t ParseInt64(std::string_view text) {
    bool overflow = false;
    if (auto value = ParseInteger<std::int64_t>(text, overflow)) return *value;
    if (overflow) throw std::overflow_error("Value was either too large or too small for an Int64.");
    throw FormatException("Input string was not in a correct format.");
}

std::optional<float> TryParseFloat(std::string_view text) {
    // An empty result means malformed text only, since out-of-range numbers become infinity or
    // zero.
    return ParseFloating<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

}  // namespace Engine::Strings
