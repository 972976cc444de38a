#include "UI/AssetAccess.h"

namespace Engine {

// FIXME: read the sprite rect, density and texture size once the asset classes are in the build.
std::optional<SpriteMetrics> SpriteMetricsOf(const Sprite* sprite) {
    (void)sprite;
    return std::nullopt;
}

std::optional<Vector2> TextureSizeOf(const Texture2D* texture) {
    (void)texture;
    return std::nullopt;
}

}  // namespace Engine
