#include "Skeleton/SkeletonGraphic.h"

#include "Time/Time.h"

namespace Platform::Skeleton {

std::shared_ptr<Engine::Texture2D> SkeletonGraphic::CanvasMeshTexture(
    const Engine::Material* subMaterial) const {
    if (const auto& texture = overrideTexture.Get()) return texture;
    return Graphic::CanvasMeshTexture(subMaterial);
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    Initialize(false);
    RefreshMesh();
}

void SkeletonGraphic::RefreshMesh() {
    UpdateMesh(_mesh);
}

void SkeletonGraphic::Update() {
    Step(Engine::Time::DeltaTime());
    RefreshMesh();
}

}  // namespace Platform::Skeleton
