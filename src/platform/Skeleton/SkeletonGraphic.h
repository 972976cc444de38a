#pragma once

#include <memory>

#include "Skeleton/SkeletonAnimation.h"
#include "UI/Graphic.h"

namespace Engine {
class Texture2D;
}

namespace Platform::Skeleton {

// A figure on a UI canvas. Posed every frame like the world figure; FIXME: the canvas drawer has
// no mesh graphics yet, so it is not drawn.
class SkeletonGraphic : public Engine::Graphic, public SkeletonCore {
public:
    // Drawn instead of every atlas page's texture while set.
    std::shared_ptr<Engine::Texture2D> overrideTexture;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Platform::Skeleton
