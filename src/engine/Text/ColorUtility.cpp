/*
 * Reads colours from HTML-style texts and writes them back as hex. A leading '#' selects the hex
 * digits; any other text is looked up in the name table. Both ways build four bytes in a Color32
 * and convert from there, and writing takes the same step in reverse. Unreadable text gives
 * nullopt, never a partly read colour.
 */
#include "Text/ColorUtility.h"

#include <cstdint>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Red is in the top byte and alpha in the lowest: orange is 255, 165, 0, 255. Names must be
// written in lower case, or the lookup will not match them.
constexpr NamedColor NAMED_COLORS[] = {
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF}, {"clear", 0x00000000},
};

// The digit's value from 0 to 15, or -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds only `a`, and only ASCII letters; `lowerB` must already be lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view lowerB) {
    if (a.size() != lowerB.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerB[i]) return false;
    }
    return true;
}

Color FromRgba(std::uint32_t rgba) {
    // Each cast keeps just the low eight bits of the shifted value.
    Color32 c{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
              static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    return c.ToColor();
}

void AppendHex(std::string& out, std::uint8_t byte) {
    constexpr char HEX[] = "0123456789ABCDEF";
    // High half first: 0xA5 becomes "A5".
    out += HEX[byte >> 4];
    out += HEX[byte & 0x0F];
}

}  // namespace

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Nothing is trimmed, so a space before '#' sends the text to the name lookup, where it fails.
    if (text[0] != '#') {
        for (const auto& named : NAMED_COLORS) {
            if (EqualsIgnoreCase(text, named.name)) return FromRgba(named.rgba);
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // This also keeps the digits within the eight places of `nibbles`.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int nibbles[8];
    for (std::size_t i = 0; i < hex.size(); ++i) {
        nibbles[i] = HexValue(hex[i]);
        if (nibbles[i] < 0) return std::nullopt;
    }
    // Alpha starts at full, so the forms without it come out opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 0xFF};
    // Multiplying by 17 is n * 16 + n: 8 becomes 136, which is 0x88.
    if (hex.size() <= 4) {
        // Short forms repeat each digit: #F80 is #FF8800.
        for (std::size_t i = 0; i < hex.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(nibbles[i] * 17);
    } else {
        // Two digits make a byte: "7F" is 7 * 16 + 15 = 127.
        for (std::size_t i = 0; i < hex.size() / 2; ++i)
            bytes[i] = static_cast<std::uint8_t>(nibbles[2 * i] * 16 + nibbles[2 * i + 1]);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    // Alpha is converted but left out of the text.
    Color32 c = Color32::From(color);
    std::string out;
    out.reserve(6);
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 c = Color32::From(color);
    std::string out;
    out.reserve(8);
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    AppendHex(out, c.a);
    return out;
}

}  // namespace Engine
