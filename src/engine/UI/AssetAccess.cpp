/*
 * Copies the sprite and texture figures the UI needs into plain values, answering a null pointer
 * with an empty optional instead of a made-up size.
 */
#include "UI/AssetAccess.h"

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"

namespace Engine {

std::optional<SpriteMetrics> SpriteMetricsOf(const Sprite* sprite) {
    if (!sprite) return std::nullopt;
    SpriteMetrics m;
    m.size = sprite->Rect().size();
    m.pixelsPerUnit = sprite->PixelsPerUnit();
    return m;
}

std::optional<Vector2> TextureSizeOf(const Texture2D* texture) {
    if (!texture) return std::nullopt;
    return Vector2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

}  // namespace Engine
