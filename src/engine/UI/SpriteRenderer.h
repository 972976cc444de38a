#pragma once

#include <memory>

#include "Base/ScreenVersion.h"
#include "Math/Color.h"
#include "Math/Rect.h"
#include "UI/Renderer.h"

namespace Engine {

class Sprite;

// A sprite drawn in the world, its size the sprite's pixels over its pixels per unit, placed by
// the sprite's pivot.
class SpriteRenderer : public Copyable<SpriteRenderer, Renderer> {
public:
    Drawn<std::shared_ptr<Sprite>> sprite;
    Drawn<Color> color{Color::white()};
    Drawn<bool> flipX{false};
    Drawn<bool> flipY{false};

    // The sprite's rectangle in local units (x, y: bottom-left); empty without a sprite.
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] Bounds GetBounds() const override;
};

}  // namespace Engine
