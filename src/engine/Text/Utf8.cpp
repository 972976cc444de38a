/*
 * Converts text between UTF-8, UTF-16 and code points, and measures or cuts UTF-8 text in code
 * points or UTF-16 units. NextCodePoint is the one decoder: the functions that read UTF-8 loop on
 * it with a byte position it moves forward, so they agree on where a bad sequence ends. Append is
 * the one encoder, shared by Encode, Sanitize and FromUtf16. No state is kept between calls, and
 * the functions that return views point into the caller's text, which must outlive the result.
 */
#include "Text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Engine::Utf8 {

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests below.
    auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int continuation = 0;
    char32_t codePoint = 0;
    // Ranges of the first continuation byte exclude overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, and 0x80 to 0xBF cannot lead, so
    // these reach the last branch with one byte consumed.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        codePoint = lead & 0x0F;
        // E0 A0 80 is U+0800, the first code point that needs three bytes; ED 9F BF is U+D7FF, the
        // last before the surrogates.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        codePoint = lead & 0x07;
        // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 0; i < continuation; ++i) {
        if (pos >= text.size()) return REPLACEMENT_CHARACTER;
        auto byte = static_cast<unsigned char>(text[pos]);
        // The offending byte is not consumed, so it is decoded afresh by the next call: E2 82 41
        // gives U+FFFD and then 'A'.
        if (byte < low || byte > high) return REPLACEMENT_CHARACTER;
        // The narrowed range applies to the first continuation byte alone.
        low = 0x80;
        high = 0xBF;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++pos;
    }
    return codePoint;
}

void Append(std::string& out, char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = REPLACEMENT_CHARACTER;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits 0x03 go into the lead byte, the low six bits 0x29
        // into the continuation byte.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size())
        out += NextCodePoint(text, pos);
    return out;
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    // Exact for ASCII only; other code points make the string grow.
    out.reserve(codePoints.size());
    for (char32_t c : codePoints)
        Append(out, c);
    return out;
}

bool IsValid(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Runs of ASCII go eight bytes at a time.
        while (pos + sizeof(std::uint64_t) <= text.size()) {
            std::uint64_t word;
            // Copying avoids an unaligned read through a cast pointer. The mask is the same in
            // each byte, so byte order does not matter.
            std::memcpy(&word, text.data() + pos, sizeof word);
            if ((word & 0x8080808080808080ULL) != 0) break;
            pos += sizeof word;
        }
        if (pos >= text.size()) break;
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        std::size_t start = pos;
        // U+FFFD may also be properly written in the text as EF BF BD; comparing the consumed
        // bytes tells that from a decoding failure.
        if (NextCodePoint(text, pos) == REPLACEMENT_CHARACTER &&
            text.substr(start, pos - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        char32_t c = NextCodePoint(text, pos);
        // A U+FFFD already in the text is written back as the same three bytes, so valid input
        // comes out unchanged.
        if (c == REPLACEMENT_CHARACTER)
            Append(out, c);
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // ASCII runs are the common case.
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
        } else {
            NextCodePoint(text, pos);
        }
        ++count;
    }
    return count;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            ++units;
        } else {
            units += NextCodePoint(text, pos) >= 0x10000 ? 2 : 1;
        }
    }
    return units;
}

std::string_view TruncateUtf16(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        std::size_t width = NextCodePoint(text, next) >= 0x10000 ? 2 : 1;
        // Stops before `pos` moves, so a pair that does not fit is left out whole: "a" followed by
        // U+1F600 cut to 2 units gives "a".
        if (units + width > maxUnits) break;
        units += width;
        pos = next;
    }
    return text.substr(0, pos);
}

std::string_view SubstringUtf16(std::string_view text, std::size_t start, std::size_t length) {
    // With the default length, start + length would wrap around, so the end is capped at npos.
    std::size_t end = length > std::string_view::npos - start ? std::string_view::npos : start + length;
    std::size_t units = 0;
    std::size_t pos = 0;
    std::size_t first = std::string_view::npos;
    std::size_t last = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        std::size_t width = NextCodePoint(text, next) >= 0x10000 ? 2 : 1;
        // For U+1F600 followed by "b", start 1 and length 2, the pair begins at unit 0 and is
        // skipped, while "b" at unit 2 is taken.
        if (units >= start && units + width <= end) {
            if (first == std::string_view::npos) first = pos;
            last = next;
        } else if (units >= end) {
            break;
        }
        units += width;
        pos = next;
    }
    // Nothing fitted; the empty view still points at the end of `text`.
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, last - first);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = NextCodePoint(text, pos);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper part 0x3D and low ten bits 0x200 give D83D DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A surrogate without its partner skips this branch and is replaced in Append. The bounds
        // test must come before text[i + 1] is read.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        Append(out, c);
    }
    return out;
}

}  // namespace Engine::Utf8
