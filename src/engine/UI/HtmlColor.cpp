/*
 * Turns a colour written as text into a Color. Text starting with '#' goes straight to ParseHex;
 * other text is lowercased, looked up in NAMED, and its hex value takes the same path.
 */
#include "UI/HtmlColor.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine::Detail {
namespace {

// Gives -1 for a character that is no hex digit, which ParseHex takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names must be lowercase, since only the text being looked up is lowercased, and the values carry
// no '#'.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> NAMED{{
    {"aqua", "00ffff"},   {"black", "000000"},     {"blue", "0000ff"},    {"brown", "a52a2a"},
    {"cyan", "00ffff"},   {"darkblue", "0000a0"},  {"fuchsia", "ff00ff"}, {"green", "008000"},
    {"grey", "808080"},   {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"},
    {"maroon", "800000"}, {"navy", "000080"},      {"olive", "808000"},   {"orange", "ffa500"},
    {"purple", "800080"}, {"red", "ff0000"},       {"silver", "c0c0c0"},  {"teal", "008080"},
    {"white", "ffffff"},  {"yellow", "ffff00"},
}};

bool ParseHex(std::string_view hex, Color& color) {
    // Alpha starts at 255, so forms without it come out opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    if (hex.size() == 3 || hex.size() == 4) {
        for (std::size_t i = 0; i < hex.size(); ++i) {
            int d = HexDigit(hex[i]);
            if (d < 0) return false;
            // Repeats the digit as in the long form: 8 becomes 136, which is 0x88, and f becomes
            // 255.
            channels[i] = d * 17;
        }
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            int hi = HexDigit(hex[2 * i]);
            int lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i] = hi * 16 + lo;
        }
    } else {
        return false;
    }
    // Written only once every digit has parsed, so bad input leaves the caller's colour alone.
    color = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

}  // namespace

bool TryParseHtmlColor(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] == '#') return ParseHex(text.substr(1), color);
    std::string lower;
    // The cast matters because std::tolower is undefined for negative values other than EOF.
    for (char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (auto& [name, hex] : NAMED) {
        if (lower == name) return ParseHex(hex, color);
    }
    return false;
}

}  // namespace Engine::Detail
