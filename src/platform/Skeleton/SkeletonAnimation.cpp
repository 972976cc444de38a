/*
 * Turns a posed skeleton into a mesh and keeps that mesh current from frame to frame. Step
 * advances the tracks and poses the skeleton, BuildMesh makes a quad for each visible slot, and
 * UpdateMesh swaps the result in only when it differs from the mesh on show. SkeletonAnimation
 * drives this chain from Awake and Update, using the renderer on its own object. While there is no
 * skeleton, Step does nothing and the built mesh is empty.
 */
#include "Skeleton/SkeletonAnimation.h"

#include <cmath>

#include "Assets/Material.h"
#include "Base/ScreenVersion.h"
#include "Core/GameObject.h"
#include "Skeleton/SkeletonData.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "Time/Time.h"
#include "UI/MeshRenderer.h"

namespace Platform::Skeleton {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;
}

bool SkeletonCore::Initialize(bool overwrite) {
    if (_skeleton && !overwrite) return true;
    if (!skeletonDataAsset || !skeletonDataAsset->GetSkeletonData()) {
        // A failed rebuild drops the old skeleton and tracks as well, so pointers taken from
        // skeleton() and state() must not be kept across this call.
        _skeleton.reset();
        _state.reset();
        return false;
    }
    const auto& data = skeletonDataAsset->GetSkeletonData();
    _skeleton = std::make_unique<Skeleton>(data);
    // A name the data lacks is no failure here: the skin chosen by the Skeleton constructor stays.
    if (!initialSkinName.empty()) _skeleton->SetSkin(initialSkinName);
    // The state object itself is reused, so pointers to it outlive a successful rebuild, while
    // pointers to the skeleton do not.
    if (_state)
        _state->SetData(data);
    else
        _state = std::make_unique<AnimationState>(data);
    _state->Apply(*_skeleton);
    return true;
}

void SkeletonCore::Step(float deltaSeconds) {
    if (!_skeleton) return;
    _state->Update(deltaSeconds * timeScale);
    _state->Apply(*_skeleton);
}

void SkeletonCore::BuildMesh(Engine::Mesh& mesh) const {
    mesh.vertices.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.triangles.clear();
    mesh.subMeshes.clear();
    if (!_skeleton) return;
    const SkeletonData& data = _skeleton->Data();
    for (std::size_t i = 0; i < _skeleton->slots.size(); ++i) {
        const Slot& slot = _skeleton->slots[i];
        const RegionAttachment* attachment = slot.attachment;
        // A skipped slot also does not split a run of quads that share a material.
        if (!attachment || slot.color.a <= 0.0f) continue;
        const Bone& bone = _skeleton->bones[static_cast<std::size_t>(data.slots[i].bone)];
        std::shared_ptr<Engine::Material> material;
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
        // An attachment whose region was found in no atlas has -1 here and is still drawn, with
        // the full 0..1 texture range and a null material.
        if (attachment->atlas >= 0 && attachment->region >= 0) {
            const AtlasData& atlas = data.atlases[static_cast<std::size_t>(attachment->atlas)];
            const AtlasRegion& region = atlas.regions[static_cast<std::size_t>(attachment->region)];
            u0 = region.u0;
            v0 = region.v0;
            u1 = region.u1;
            v1 = region.v1;
            // The asset's atlas list is indexed with the data's atlas number, so both must have
            // the same order.
            const auto& materials =
                skeletonDataAsset->atlasAssets[static_cast<std::size_t>(attachment->atlas)]->materials;
            if (region.page >= 0 && static_cast<std::size_t>(region.page) < materials.size())
                material = _overrides.Resolve(materials[static_cast<std::size_t>(region.page)]);
        }
        const float hw = attachment->width * attachment->scaleX * 0.5f;
        const float hh = attachment->height * attachment->scaleY * 0.5f;
        const float r = attachment->rotation * DEG_TO_RAD;
        const float cs = std::cos(r), sn = std::sin(r);
        const auto first = static_cast<std::int32_t>(mesh.vertices.size());
        // Bottom left, top left, top right, bottom right, with uvs in the same order. Width 10
        // with scaleX 2 gives hw = 10, so the quad is 20 wide around the attachment's own
        // position.
        const Engine::Vector2 corners[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        const Engine::Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        for (int k = 0; k < 4; ++k) {
            const Engine::Vector2 local{attachment->x + corners[k].x * cs - corners[k].y * sn,
                                        attachment->y + corners[k].x * sn + corners[k].y * cs};
            const Engine::Vector2 world = bone.LocalToWorld(local);
            mesh.vertices.push_back({world.x, world.y, 0.0f});
            mesh.uv.push_back(uvs[k]);
            mesh.colors.push_back(slot.color);
        }
        const auto start = static_cast<std::int32_t>(mesh.triangles.size());
        // Two triangles share the first-to-third diagonal; the second quad has first = 4 and adds
        // 4, 5, 6, 4, 6, 7.
        mesh.triangles.insert(mesh.triangles.end(),
                              {first, first + 1, first + 2, first, first + 2, first + 3});
        // Only neighbours are merged, because slot order is draw order: materials A, A, B, A give
        // three sub-meshes with counts 12, 6 and 6.
        if (!mesh.subMeshes.empty() && mesh.subMeshes.back().material == material)
            mesh.subMeshes.back().count += 6;
        else
            mesh.subMeshes.push_back({material, start, 6});
    }
}

namespace {

// Compares exactly, so even the smallest move counts as a change. The sub-mesh counts must match
// before the loop, which indexes both lists with one counter.
bool SameMesh(const Engine::Mesh& a, const Engine::Mesh& b) {
    if (a.vertices != b.vertices || a.uv != b.uv || a.colors != b.colors || a.triangles != b.triangles ||
        a.subMeshes.size() != b.subMeshes.size())
        return false;
    for (std::size_t i = 0; i < a.subMeshes.size(); ++i) {
        const auto& x = a.subMeshes[i];
        const auto& y = b.subMeshes[i];
        if (x.material != y.material || x.start != y.start || x.count != y.count) return false;
    }
    return true;
}

}  // namespace

void SkeletonCore::UpdateMesh(Engine::Mesh& mesh) {
    if (!_scratch) _scratch = std::make_unique<Engine::Mesh>();
    BuildMesh(*_scratch);
    if (SameMesh(*_scratch, mesh)) return;
    // The old mesh becomes the scratch one, so the next BuildMesh can refill its buffers.
    std::swap(*_scratch, mesh);
    Engine::ScreenVersion::Bump();
}

Engine::MeshRenderer* SkeletonAnimation::meshRenderer() const {
    return GetGameObject()->GetComponent<Engine::MeshRenderer>();
}

void SkeletonAnimation::Awake() {
    // RefreshMesh does nothing without a renderer, so one is added first. Initialize(false) then
    // keeps a skeleton that was set up before Awake.
    if (!meshRenderer()) GetGameObject()->AddComponent<Engine::MeshRenderer>();
    Initialize(false);
    RefreshMesh();
}

void SkeletonAnimation::RefreshMesh() {
    if (auto* renderer = meshRenderer()) UpdateMesh(renderer->mesh);
}

void SkeletonAnimation::Update() {
    Step(Engine::Time::DeltaTime());
    RefreshMesh();
}

}  // namespace Platform::Skeleton
