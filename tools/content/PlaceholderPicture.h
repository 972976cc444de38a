#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"

namespace Tools {

// Stand-in pictures for the dev content: a colour derived from the asset name, with the name
// written on it by the engine's own text drawing, so a screenshot shows which asset is where.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size a kind of picture has where the screens show it ("background", "card", "card_thumb",
// "icon", "banner", "character", "figure"); none for an unknown kind.
[[nodiscard]] std::optional<PictureSize> PlaceholderSize(std::string_view kind);

// The fill colour of a placeholder for `name` (the same name always gives the same colour).
[[nodiscard]] std::uint32_t PlaceholderColor(std::string_view name);

// The picture as PNG bytes; fails when no font is installed or the size is out of range.
[[nodiscard]] Engine::Result<std::vector<std::uint8_t>> PlaceholderPicture(std::string_view name, int width,
                                                                           int height);

}  // namespace Tools
