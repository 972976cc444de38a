#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Math/Color.h"

namespace Engine {

// HTML colour texts, as the engine's rich text and colour utilities read them.
class ColorUtility {
public:
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case; alpha 1 when absent) or a
    // colour name (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver,
    // grey, gray, black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta, clear), in any
    // letter case. nullopt for anything else.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
    // "RRGGBB" and "RRGGBBAA": upper-case hex of the colour's bytes, no '#'.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace Engine
