#pragma once

#include <memory>
#include <string>

#include "Assets/MaterialOverrideMap.h"
#include "Core/Behaviour.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/Skeleton.h"
#include "UI/MeshRenderer.h"

namespace Platform::Skeleton {

class SkeletonDataAsset;

// What the world and the UI figure share: the data asset, the posed skeleton, its tracks, the
// time scale and the material overrides; stepped by the frame time.
class SkeletonCore {
public:
    virtual ~SkeletonCore() = default;

    std::shared_ptr<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    float timeScale = 1.0f;

    // (Re)builds skeleton and tracks from the data asset; with `overwrite` false an existing
    // skeleton is kept. False without a usable data asset.
    bool Initialize(bool overwrite);
    [[nodiscard]] bool IsValid() const { return _skeleton != nullptr; }
    // Null until initialised.
    [[nodiscard]] Skeleton* skeleton() const { return _skeleton.get(); }
    [[nodiscard]] AnimationState* state() const { return _state.get(); }
    [[nodiscard]] Engine::MaterialOverrideMap& CustomMaterialOverride() { return _overrides; }

    // Advances the tracks and poses the skeleton.
    void Step(float deltaSeconds);
    // The figure's quads, by slot in draw order, with one sub-mesh per run of one material.
    void BuildMesh(Engine::Mesh& mesh) const;
    // BuildMesh into `mesh`, marking the screen changed only when the mesh differs.
    void UpdateMesh(Engine::Mesh& mesh);

private:
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    Engine::MaterialOverrideMap _overrides;
    std::unique_ptr<Engine::Mesh> _scratch;
};

// A figure in the world, drawn by the MeshRenderer on its object (added when missing), whose
// sorting layer and order place it among the other renderers.
class SkeletonAnimation : public Engine::Behaviour, public SkeletonCore {
public:
    [[nodiscard]] Engine::MeshRenderer* meshRenderer() const;
    // Rebuilds the mesh now (after a pose change outside the frame step).
    void RefreshMesh();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Platform::Skeleton
