#pragma once

#include <memory>
#include <string>

#include "Core/Behaviour.h"
#include "Math/Color.h"

namespace Engine {

class Sprite;
class Material;

// A sprite drawn in the world (outside canvases), sorted by layer and order.
class SpriteRenderer : public Copyable<SpriteRenderer, Behaviour> {
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    [[nodiscard]] int sortingLayerValue() const;
};

}  // namespace Engine
