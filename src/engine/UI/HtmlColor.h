#pragma once

#include <string_view>

#include "Math/Color.h"

namespace Engine::Detail {

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the colour names rich text knows
// (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta,
// maroon, navy, olive, orange, purple, red, silver, teal, white, yellow); case-insensitive.
bool TryParseHtmlColor(std::string_view text, Color& color);

}  // namespace Engine::Detail
