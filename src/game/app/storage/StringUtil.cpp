/*
 * Parses numbers and simple bracketed lists, splits and rewrites text, and converts between bytes
 * and strings. The number functions share one strict integer parser and one decimal grammar check,
 * and answer 0 for text that doesn't fit. UTF-8 decoding validates by lead-byte rules and puts
 * replacement characters where bytes are broken, while other encodings go through iconv and fail
 * on the first byte that doesn't convert. The functions keep no state between calls.
 */
#include "app/storage/StringUtil.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "app/storage/StorageError.h"

namespace Zelvin::Util {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed. Unlike
// isspace, the answer doesn't depend on the locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Optional sign, then digits only; the value must fit T.
template <class T>
std::optional<T> ParseInteger(std::string_view str) {
    std::string_view s = Trim(str);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches blank text and a lone sign.
    if (s.empty()) return std::nullopt;
    for (char c : s) {
        // Stops a second sign, an inner blank or a decimal point: "+-5", "1 2" and "1.0" all give
        // nothing.
        if (!IsDigit(c)) return std::nullopt;
    }
    // Parse the magnitude wide enough for the most negative value, then apply the sign.
    unsigned long long magnitude = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    if (negative) {
        if constexpr (std::numeric_limits<T>::is_signed) {
            // The magnitude of the minimum is one more than the maximum. For int32 the limit is
            // 2147483648, so "-2147483648" parses and "-2147483649" doesn't.
            const auto limit = static_cast<unsigned long long>(std::numeric_limits<T>::max()) + 1ULL;
            if (magnitude > limit) return std::nullopt;
            // Handled apart because for a 64-bit T this magnitude doesn't fit a long long, so it
            // can't be converted and negated like the others.
            if (magnitude == limit) return std::numeric_limits<T>::min();
            return static_cast<T>(-static_cast<long long>(magnitude));
        } else {
            // An unsigned type accepts "-0" but no other negative number.
            if (magnitude != 0) return std::nullopt;
            return T{0};
        }
    }
    if (magnitude > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(magnitude);
}

// sign? (digits [. digits*] | . digits) ([eE] sign? digits)?
bool IsDecimalNumber(std::string_view s) {
    size_t i = 0;
    auto skipDigits = [&] {
        const size_t start = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        return i - start;
    };
    auto skipSign = [&] {
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    };
    skipSign();
    const size_t intDigits = skipDigits();
    size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        fracDigits = skipDigits();
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "-"
    // don't.
    if (intDigits + fracDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        skipSign();
        // An exponent mark must be followed by digits, so "1e" and "1e+" are refused.
        if (skipDigits() == 0) return false;
    }
    return i == s.size();
}

void AppendReplacementCharacter(std::string& out) {
    out += "\xEF\xBF\xBD";
}

constexpr size_t ASCII_BLOCK = 32;

// Copying with memcpy allows data at any alignment, which a cast to a 64-bit pointer would not.
std::uint64_t Word(const std::uint8_t* data) {
    std::uint64_t w;
    std::memcpy(&w, data, sizeof w);
    return w;
}

// Reads 32 bytes, so the caller must have checked that many are left. ASCII bytes have a clear top
// bit; combining the words with OR keeps a set one from any of the 32 bytes, so a single mask test
// covers the block.
bool IsAsciiBlock(const std::uint8_t* data) {
    const std::uint64_t any = Word(data) | Word(data + 8) | Word(data + 16) | Word(data + 24);
    return (any & 0x8080808080808080ULL) == 0;
}

// The bytes a sequence starting at a lead byte of 0x80 or more must have, and the range its first
// continuation byte must fall in (which rules out overlong forms, surrogates and values beyond
// U+10FFFF). `need` is 0 for a byte that cannot start a sequence.
struct LeadRule {
    size_t need = 0;
    std::uint8_t lower = 0x80;
    std::uint8_t upper = 0xBF;
};

// The narrowed ranges act on the second byte: E0 80 is refused as overlong, ED A0 as a surrogate,
// and F4 90 as U+110000. Continuation bytes, C0, C1 and F5 upwards fall through to a need of 0.
LeadRule RuleOf(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {1};
    if (lead == 0xE0) return {2, 0xA0};
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return {2};
    if (lead == 0xED) return {2, 0x80, 0x9F};
    if (lead == 0xF0) return {3, 0x90};
    if (lead >= 0xF1 && lead <= 0xF3) return {3};
    if (lead == 0xF4) return {3, 0x80, 0x8F};
    return {};
}

// How many continuation bytes after the lead fit the rule (at most rule.need).
size_t MatchingContinuations(ByteSpan bytes, LeadRule rule) {
    size_t k = 0;
    while (k < rule.need && 1 + k < bytes.size() && bytes[1 + k] >= rule.lower &&
           bytes[1 + k] <= rule.upper) {
        ++k;
        // The narrowed range holds for the first continuation byte alone; the following ones may
        // be anything from 80 to BF.
        rule.lower = 0x80;
        rule.upper = 0xBF;
    }
    return k;
}

// The length of the well-formed sequence of 2 to 4 bytes at the start, or 0.
size_t SequenceLength(ByteSpan bytes) {
    // Reads the first byte unchecked, so the span must not be empty.
    const LeadRule rule = RuleOf(bytes[0]);
    if (rule.need == 0 || MatchingContinuations(bytes, rule) != rule.need) return 0;
    return 1 + rule.need;
}

// The bytes one replacement character stands for: the lead and the continuations that fit it.
size_t BrokenSequenceLength(ByteSpan bytes) {
    // The result is at least 1, which keeps the decoding loop moving. E2 82 41 gives 2, leaving 41
    // to be read as "A"; ED A0 80 gives 1, as A0 doesn't fit after ED.
    const LeadRule rule = RuleOf(bytes[0]);
    if (rule.need == 0) return 1;
    return 1 + MatchingContinuations(bytes, rule);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // An empty pattern would match at the same position forever, so the text is returned as it is.
    if (from.empty()) return std::string(text);
    size_t pos = 0;
    while (true) {
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // Continues behind the match, so inserted text is not searched again and matches don't
        // overlap: replacing "aa" with "b" in "aaa" gives "ba".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

// Converts between two encodings the C library knows; every byte must convert.
Engine::Result<Bytes> Convert(ByteSpan in, std::string_view to, std::string_view from) {
    const std::string toName(to);
    const std::string fromName(from);
    iconv_t cd = iconv_open(toName.c_str(), fromName.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return Engine::Error::From(Storage::StorageError::InvalidEncoding,
                                   "unknown encoding " + std::string(to == "UTF-8" ? from : to));
    }
    // A first guess that is never zero, even for empty input; the E2BIG branch doubles it when it
    // proves too small.
    Bytes out(in.size() * 4 + 16);
    char* input = const_cast<char*>(reinterpret_cast<const char*>(in.data()));
    size_t inputLeft = in.size();
    size_t written = 0;
    bool flushed = false;
    while (true) {
        // Worked out anew in each round, because the resize below may move the buffer.
        char* output = reinterpret_cast<char*>(out.data() + written);
        size_t outputLeft = out.size() - written;
        // A null input flushes the converter's state (shift sequences) once everything is in.
        const size_t result = inputLeft > 0 ? iconv(cd, &input, &inputLeft, &output, &outputLeft)
                                            : iconv(cd, nullptr, nullptr, &output, &outputLeft);
        // Saved at once, before a later call can change errno.
        const int error = errno;
        // Updated on failure too: iconv may have written part of the output before it ran out of
        // room, and the retry must go on behind it.
        written = out.size() - outputLeft;
        if (result != static_cast<size_t>(-1)) {
            if (inputLeft > 0) continue;
            if (flushed) break;
            // Set in the round that finds the input used up. The next round passes the null input,
            // and its success ends the loop.
            flushed = true;
            continue;
        }
        if (error == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // Reached for an invalid sequence and for one cut off at the end of the input. The
        // converter must be closed on this way out as well.
        iconv_close(cd);
        return Engine::Error::From(Storage::StorageError::InvalidEncoding,
                                   "byte " + std::to_string(in.size() - inputLeft) +
                                       " does not convert from " + fromName + " to " + toName);
    }
    iconv_close(cd);
    out.resize(written);
    return out;
}

}  // namespace

std::string StringUtil::ConvertEnvironmentNewLineCode(std::string_view str) {
    return ReplaceAll(str, newLines[0], "\n");
}

// Each "\r" and "\n" ends a line and empty lines are dropped, so "a\r\n\nb" gives "a" and "b".
// Empty text gives nullopt, but text made of line breaks alone gives an empty list.
std::optional<std::vector<std::string>> StringUtil::SplitTextNewLine(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            if (i > begin) lines.emplace_back(text.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return lines;
}

std::string StringUtil::RemoveNewLineCode(std::string_view rawStr) {
    std::string out;
    out.reserve(rawStr.size());
    for (char c : rawStr) {
        if (c != '\n' && c != '\r') out += c;
    }
    return out;
}

// Out-of-range text gives 0 rather than the nearest limit: "3000000000" gives 0. A caller can't
// tell this from a real "0".
std::int32_t StringUtil::StringToInt(std::string_view str) {
    return ParseInteger<std::int32_t>(str).value_or(0);
}

std::uint32_t StringUtil::StringToUInt(std::string_view str) {
    return ParseInteger<std::uint32_t>(str).value_or(0);
}

std::int64_t StringUtil::StringToLong(std::string_view str) {
    return ParseInteger<std::int64_t>(str).value_or(0);
}

float StringUtil::StringToFloat(std::string_view str) {
    std::string_view s = Trim(str);
    // Keeps out "inf" and "nan", which from_chars would accept. It also guarantees at least one
    // digit, so front() below is valid.
    if (!IsDecimalNumber(s)) return 0.0f;
    // from_chars takes a minus sign but not a plus sign.
    if (s.front() == '+') s.remove_prefix(1);
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A value beyond the range of float, such as "1e99", ends here as 0.
    if (ec != std::errc() || ptr != s.data() + s.size()) return 0.0f;
    return value;
}

bool StringUtil::IsStringEncloseArrayFormat(std::string_view str) {
    return !str.empty() && str.front() == '[' && str.back() == ']';
}

std::optional<std::vector<std::string>> StringUtil::StringToStringArray(std::string_view str) {
    // The length test refuses "[]" and also a lone "[" or "]", so the substr below never gets a
    // negative length.
    if (str.size() < 3 || !IsStringEncloseArrayFormat(str)) return std::nullopt;
    std::string_view inner = str.substr(1, str.size() - 2);
    std::vector<std::string> pieces;
    size_t begin = 0;
    for (size_t i = 0; i <= inner.size(); ++i) {
        if (i == inner.size() || inner[i] == ',') {
            // Empty pieces are dropped and blanks are kept: "[a,, b]" gives "a" and " b".
            if (i > begin) pieces.emplace_back(inner.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return pieces;
}

std::optional<std::vector<std::int32_t>> StringUtil::StringToIntArray(std::string_view str) {
    auto pieces = StringToStringArray(str);
    if (!pieces || pieces->empty()) return std::nullopt;
    std::vector<std::int32_t> values;
    values.reserve(pieces->size());
    for (const auto& piece : *pieces) {
        auto value = ParseInteger<std::int32_t>(piece);
        // One bad piece rejects the whole list: "[1,x]" gives nullopt, while "[1, 2]" works
        // because the parser trims blanks.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::string> StringUtil::ReplaceStrInTargetRange(std::string_view text, std::string_view start,
                                                               std::string_view end, std::string_view oldStr,
                                                               std::string_view newStr) {
    std::string result(text);
    if (result.empty() || start.empty() || end.empty()) return result;
    size_t p = 0;
    while (p < result.size()) {
        size_t s = result.find(start, p);
        if (s == std::string::npos) return result;
        // The search starts one past the start marker, so when both markers are the same character
        // the opening one isn't taken as the closing one.
        size_t e = result.find(end, s + 1);
        // A start marker without an end marker gives nullopt, and replacements already made are
        // discarded with it.
        if (e == std::string::npos) return std::nullopt;
        const size_t next = e + end.size();
        const std::string range = result.substr(s, next - s);
        const std::string replaced = ReplaceAll(range, oldStr, newStr);
        result = ReplaceAll(result, range, replaced);
        p = next;
    }
    return result;
}

// Raises the first letter of each piece and leaves the rest as it is: "foo_bar" gives "FooBar" and
// "__fOO_" gives "FOO".
std::string StringUtil::SnakeToUpperCamel(std::string_view text) {
    if (text.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t begin = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '_') {
            if (i > begin) {
                std::string_view piece = text.substr(begin, i - begin);
                // The cast to unsigned char is required, as toupper is undefined for negative char
                // values.
                out += static_cast<char>(std::toupper(static_cast<unsigned char>(piece.front())));
                out.append(piece.substr(1));
            }
            begin = i + 1;
        }
    }
    return out;
}

// Doesn't fail on bad input. For 41 E2 82 42 the valid prefix is 1 byte, E2 82 becomes one
// replacement character, and 42 follows, giving "A", U+FFFD, "B".
std::string StringUtil::BytesToString(ByteSpan bytes) {
    const size_t valid = ValidUtf8Length(bytes);
    std::string out(reinterpret_cast<const char*>(bytes.data()), valid);
    const size_t n = bytes.size();
    size_t i = valid;
    while (i < n) {
        const size_t good = ValidUtf8Length(bytes.subspan(i));
        out.append(reinterpret_cast<const char*>(bytes.data() + i), good);
        i += good;
        if (i >= n) break;
        // The longest well-formed prefix of a broken sequence is replaced by one character.
        AppendReplacementCharacter(out);
        i += BrokenSequenceLength(bytes.subspan(i));
    }
    return out;
}

// Gives the offset of the first byte that doesn't start a well-formed sequence, or the full size
// when all is valid. A sequence cut off at the end counts as broken.
size_t StringUtil::ValidUtf8Length(ByteSpan bytes) {
    const size_t n = bytes.size();
    const std::uint8_t* data = bytes.data();
    size_t i = 0;
    while (i < n) {
        // Runs of ASCII go a block at a time.
        while (i + ASCII_BLOCK <= n && IsAsciiBlock(data + i))
            i += ASCII_BLOCK;
        // The block loop may have used up the input, and data[i] would then read past the end.
        if (i >= n) break;
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t length = SequenceLength(bytes.subspan(i));
        if (length == 0) break;
        i += length;
    }
    return i;
}

Bytes StringUtil::StringToBytes(std::string_view str) {
    return Bytes(str.begin(), str.end());
}

// Ignores case, "-" and "_", so "UTF-8" and "utf_8" both match. An empty name counts as UTF-8 too.
bool StringUtil::IsUtf8(std::string_view encoding) {
    std::string letters;
    for (char c : encoding) {
        if (c != '-' && c != '_') letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return letters.empty() || letters == "utf8";
}

// The two paths treat bad bytes differently: UTF-8 input gets replacement characters and succeeds,
// other encodings return InvalidEncoding.
Engine::Result<std::string> StringUtil::BytesToString(ByteSpan bytes, std::string_view encoding) {
    if (IsUtf8(encoding)) return BytesToString(bytes);
    auto utf8 = Convert(bytes, "UTF-8", encoding);
    if (!utf8) return utf8.GetError();
    return std::string(utf8.Value().begin(), utf8.Value().end());
}

// For UTF-8 the bytes are copied without validation; for other encodings, malformed UTF-8 in str
// is an error.
Engine::Result<Bytes> StringUtil::StringToBytes(std::string_view str, std::string_view encoding) {
    if (IsUtf8(encoding)) return StringToBytes(str);
    return Convert(ByteSpan(reinterpret_cast<const std::uint8_t*>(str.data()), str.size()), encoding,
                   "UTF-8");
}

}  // namespace Zelvin::Util
