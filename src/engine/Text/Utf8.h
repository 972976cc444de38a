#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The code point at `pos`, advancing `pos` past it. An invalid or truncated sequence yields
// U+FFFD and advances past its longest valid-looking prefix (at least one byte), so decoding
// always makes progress. `pos` must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `codePoint`; surrogates and values above U+10FFFF become U+FFFD.
void Append(std::string& out, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

[[nodiscard]] bool IsValid(std::string_view text);
// The text with every invalid sequence replaced by U+FFFD.
std::string Sanitize(std::string_view text);

// Counts as the text would have after decoding, each invalid sequence being one U+FFFD.
std::size_t CodePointCount(std::string_view text);
// Length in UTF-16 code units: the length a .NET string of this text would have.
std::size_t Utf16Length(std::string_view text);

// The longest prefix that is at most `maxUnits` UTF-16 units long. Whole code points only: never a
// half surrogate pair, never part of a UTF-8 sequence.
std::string_view TruncateUtf16(std::string_view text, std::size_t maxUnits);
// The code points that lie entirely within UTF-16 units [start, start + length); a surrogate pair cut
// by either end is left out. Bounds past the end are clamped.
std::string_view SubstringUtf16(std::string_view text, std::size_t start,
                                std::size_t length = std::string_view::npos);

// Invalid UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view text);

}  // namespace Engine::Utf8
