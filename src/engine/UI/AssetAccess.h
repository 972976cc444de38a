#pragma once

#include <optional>

#include "Math/Vector.h"

namespace Engine {

class Sprite;
class Texture2D;

// What the UI reads from image assets, in one place so the widgets do not depend on how the asset
// classes spell it.
struct SpriteMetrics {
    Vector2 size{};  // the sprite's rect in texture pixels
    float pixelsPerUnit = 100.0f;
};

[[nodiscard]] std::optional<SpriteMetrics> SpriteMetricsOf(const Sprite* sprite);
[[nodiscard]] std::optional<Vector2> TextureSizeOf(const Texture2D* texture);

}  // namespace Engine
