/*
 * Tracks enabled canvases, finds the one that governs an object, and sizes root canvases to fill
 * the screen or a camera's view. Nested canvases take render mode and event camera from their
 * root, and sorting from their parent unless they override it. The first canvas enabled installs
 * an end-of-frame hook and the last one disabled removes it. That hook runs the scalers, then root
 * placement, then the layout rebuild.
 */
#include "UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Base/ProcessState.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Core/Screen.h"
#include "Math/Mathf.h"
#include "UI/Camera.h"
#include "UI/CanvasScaler.h"
#include "UI/LayoutRebuilder.h"
#include "UI/Registry.h"
#include "UI/SortingLayer.h"

namespace Engine {
namespace {

struct CanvasState {
    Detail::Registry<Canvas> canvases;
    // Zero means that no frame hook is installed.
    int hook = 0;
};

CanvasState& C() {
    return ProcessState<CanvasState>();
}

GameObject* ParentObject(const GameObject* go) {
    Transform* parent = go->GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

// Scene position, then sibling indices from the root down.
std::vector<int> HierarchyKey(const GameObject* go) {
    // Collected from the object upwards and reversed at the end: a child with sibling index 2
    // under a root with index 1 in scene 0 gives 0, 1, 2.
    std::vector<int> path;
    for (const GameObject* g = go; g; g = ParentObject(g))
        path.push_back(g->GetTransform()->GetSiblingIndex());
    // The count is one past the last scene index, so an object whose scene is not in the list
    // sorts after the others.
    int sceneIndex = SceneManager::SceneCount();
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        if (SceneManager::GetSceneAt(i) == go->GetScene()) sceneIndex = i;
    }
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

void PlaceRoot(RectTransform& rt, Vector3 position, Quaternion rotation, float scale, Vector2 size) {
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    Transform* parent = rt.Parent();
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it: a wanted scale of 2 under a parent scaled by 4 is
    // stored as 0.5. A zero parent scale leaves the value undivided.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    rt.SetLocalScale({div(scale, parentScale.x), div(scale, parentScale.y), div(scale, parentScale.z)});
    rt.SetRotation(rotation);
    rt.SetPosition(position);
}

}  // namespace

Canvas* Canvas::FindCanvasFor(const GameObject* go) {
    // Asked for every drawn image: no component list per object.
    for (const GameObject* g = go; g; g = ParentObject(g)) {
        for (const auto& component : g->Components()) {
            UIBehaviour* ui = Detail::AsUIBehaviour(component.get());
            // The kind must match before the static_cast below, which does no check of its own.
            if (!ui || ui->Kind() != UIBehaviour::KIND_CANVAS) continue;
            auto* c = static_cast<Canvas*>(ui);
            // A disabled or dying canvas does not end the search; the walk goes on to the canvases
            // above it.
            if (!c->IsDestroyPending() && c->Enabled()) return c;
        }
    }
    return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
    GameObject* go = GetGameObject();
    // The search starts one level up, otherwise an enabled canvas would find itself.
    return go ? FindCanvasFor(ParentObject(go)) : nullptr;
}

bool Canvas::IsRootCanvas() const {
    return GetGameObject() && !FindCanvasFor(ParentObject(GetGameObject()));
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (Canvas* parent = c->ParentCanvas())
        c = parent;
    // A root canvas answers with itself, so the const of this method has to be dropped.
    return const_cast<Canvas*>(c);
}

RenderMode Canvas::EffectiveRenderMode() const {
    return RootCanvas()->renderMode;
}

Camera* Canvas::EventCamera() const {
    Canvas* root = RootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.Get();
        case RenderMode::WorldSpace:
            // The main camera stands in only for world space. A camera-space root without a camera
            // yields null, and UpdateRootPlacement then lays it out like an overlay.
            return root->worldCamera ? root->worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

int Canvas::EffectiveSortingLayerValue() const {
    Canvas* parent = ParentCanvas();
    // The recursion climbs until it meets a canvas that overrides sorting or has no parent.
    if (!parent || overrideSorting) return SortingLayer::GetLayerValueFromName(sortingLayerName.Get());
    return parent->EffectiveSortingLayerValue();
}

int Canvas::EffectiveSortingOrder() const {
    Canvas* parent = ParentCanvas();
    if (!parent || overrideSorting) return sortingOrder;
    return parent->EffectiveSortingOrder();
}

void Canvas::UpdateRootPlacement() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    float sf = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (!cam) {
        Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        // Size times scale covers the screen: 1920 by 1080 with a factor of 2 becomes a 960 by 540
        // rect scaled by 2.
        PlaceRoot(*rt, {screen.x * 0.5f, screen.y * 0.5f, 0.0f}, Quaternion::identity(), sf, screen / sf);
        return;
    }
    Rect pixels = cam->PixelRect();
    float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    // This is the view's world height at the canvas plane divided by its pixel height: an
    // orthographic size of 5 over 1000 pixels gives 0.01 units per pixel.
    float unitsPerPixel = cam->orthographic ? 2.0f * cam->orthographicSize / height
                                            : 2.0f * planeDistance *
                                                  std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad) / height;
    Transform* ct = cam->GetTransform();
    Vector3 position = ct->Position() + ct->Rotation() * Vector3{0.0f, 0.0f, planeDistance};
    PlaceRoot(*rt, position, ct->Rotation(), sf * unitsPerPixel, pixels.size() / sf);
}

void Canvas::ForceUpdateCanvases() {
    CanvasScaler::HandleAll();
    for (Canvas* c : C().canvases.Snapshot()) {
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) c->UpdateRootPlacement();
    }
    // Placement can change root sizes, so the layout rebuild comes after it.
    LayoutRebuilder::RebuildChanged();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : C().canvases.Snapshot()) {
        if (c->IsActiveAndEnabled() && c->IsRootCanvas())
            keyed.emplace_back(HierarchyKey(c->GetGameObject()), c);
    }
    // Keys compare element by element, scene first, so a parent's key, being the start of its
    // child's, sorts ahead of it.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (auto& [key, c] : keyed)
        out.push_back(c);
    return out;
}

void Canvas::OnEnable() {
    auto& s = C();
    s.canvases.Add(this);
    if (s.hook == 0)
        s.hook = Application::AddFrameHook(FramePhase::EndOfFrame, [] { ForceUpdateCanvases(); });
    // Places a root at once instead of leaving it unplaced until the end-of-frame hook runs.
    if (IsRootCanvas()) UpdateRootPlacement();
}

void Canvas::OnDisable() {
    auto& s = C();
    s.canvases.Remove(this);
    if (s.canvases.Empty() && s.hook != 0) {
        Application::RemoveFrameHook(s.hook);
        // Back to zero, so that the next canvas enabled installs the hook again.
        s.hook = 0;
    }
}

}  // namespace Engine
