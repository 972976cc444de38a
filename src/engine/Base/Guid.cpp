/*
 * Makes, prints and parses 128-bit identifiers held as 16 bytes in text order. Parse rests on
 * TryParse, which trims the text, picks the form by its length and leaves the digits to
 * ReadDigits. Since the bytes follow the text, printing and reading go straight through the array
 * with no swapping of groups.
 */
#include "Base/Guid.h"

#include <random>

#include "Base/FormatException.h"

namespace Engine {
namespace {

constexpr char HEX[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is no hex digit; ReadDigits then refuses the whole text.
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads 32 hex digits, with dashes after the 8th, 12th, 16th and 20th when `dashed`.
std::optional<Guid> ReadDigits(std::string_view text, bool dashed) {
    Guid::Bytes bytes{};
    std::size_t pos = 0;
    for (int i = 0; i < 32; ++i) {
        if (dashed && (i == 8 || i == 12 || i == 16 || i == 20)) {
            if (pos >= text.size() || text[pos] != '-') return std::nullopt;
            ++pos;
        }
        if (pos >= text.size()) return std::nullopt;
        int v = HexValue(text[pos++]);
        if (v < 0) return std::nullopt;
        // An even digit fills the high half of its byte and an odd one the low half: 'a' then '3'
        // gives 0xA0, then 0xA3.
        bytes[i / 2] = static_cast<std::uint8_t>(bytes[i / 2] | (i % 2 == 0 ? v << 4 : v));
    }
    // Anything left after the last digit makes the text invalid.
    if (pos != text.size()) return std::nullopt;
    return Guid(bytes);
}

}  // namespace

Guid Guid::NewGuid() {
    thread_local std::random_device device;
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = device();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // The high half of byte 6 holds the version: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 become 10, the standard variant: 0xFF becomes 0xBF, so this digit
    // prints as 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::string Guid::ToString(std::string_view format) const {
    bool dashed = true;
    char open = 0, close = 0;
    if (format.empty() || format == "D" || format == "d") {
    } else if (format == "N" || format == "n") {
        dashed = false;
    } else if (format == "B" || format == "b") {
        open = '{';
        close = '}';
    } else if (format == "P" || format == "p") {
        open = '(';
        close = ')';
    } else {
        throw FormatException(
            "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    }
    std::string text;
    // The longest form: 32 digits, 4 dashes and 2 brackets.
    text.reserve(38);
    if (open) text += open;
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        // Counted in bytes, so a dash before byte 4 stands after 8 digits.
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
        text += HEX[_bytes[i] >> 4];
        text += HEX[_bytes[i] & 0x0F];
    }
    if (close) text += close;
    return text;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (text.size() == 32) return ReadDigits(text, false);
    if (text.size() == 36) return ReadDigits(text, true);
    // Both ends must be of the same kind, so "{...)" is refused. The inner 36 characters must be
    // the dashed form.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        return ReadDigits(text.substr(1, 36), true);
    return std::nullopt;
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text)) return *guid;
    throw FormatException("Unrecognized Guid format.");
}

}  // namespace Engine
