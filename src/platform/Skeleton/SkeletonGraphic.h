#pragma once

#include <memory>

#include "Base/ScreenVersion.h"
#include "Skeleton/SkeletonAnimation.h"
#include "UI/Graphic.h"
#include "UI/MeshRenderer.h"

namespace Engine {
class Texture2D;
}

namespace Platform::Skeleton {

// A figure on a UI canvas: posed every frame like the world figure and drawn by the canvas like
// any graphic (sorted in hierarchy order, tinted by its colour and canvas groups, clipped by the
// masks above it). The mesh is in the object's local units.
class SkeletonGraphic : public Engine::Graphic, public SkeletonCore {
public:
    // Drawn instead of every atlas page's texture while set.
    Engine::Drawn<std::shared_ptr<Engine::Texture2D>> overrideTexture;

    [[nodiscard]] const Engine::Mesh* CanvasMesh() const override { return &_mesh; }
    [[nodiscard]] std::shared_ptr<Engine::Texture2D> CanvasMeshTexture(
        const Engine::Material* subMaterial) const override;
    // Rebuilds the mesh now (after a pose change outside the frame step).
    void RefreshMesh();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Mesh _mesh;
};

}  // namespace Platform::Skeleton
