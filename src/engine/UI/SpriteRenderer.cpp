/*
 * Sizes a sprite in local units from its pixels and pivot, then hands the flat rectangle to
 * WorldBounds.
 */
#include "UI/SpriteRenderer.h"

#include "Assets/Sprite.h"

namespace Engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite || sprite->PixelsPerUnit() <= 0.0f) return {};
    const Rect r = sprite->Rect();
    const float w = r.width / sprite->PixelsPerUnit();
    const float h = r.height / sprite->PixelsPerUnit();
    // 100 by 50 pixels at 100 per unit with pivot (0.5, 0.5) give {-0.5, -0.25, 1, 0.5}.
    return {-sprite->Pivot().x * w, -sprite->Pivot().y * h, w, h};
}

Bounds SpriteRenderer::GetBounds() const {
    if (!sprite) return Renderer::GetBounds();
    const Rect r = LocalRect();
    return WorldBounds({r.x, r.y, 0.0f}, {r.x + r.width, r.y + r.height, 0.0f});
}

}  // namespace Engine
