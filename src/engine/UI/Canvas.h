#pragma once

#include <string>
#include <vector>

#include "Base/ScreenVersion.h"
#include "Core/Object.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree (or a nested sorting group inside one).
// A root canvas in screen space is placed over the whole screen at every canvas update: its rect
// is the screen size divided by scaleFactor and its scale is scaleFactor, so in overlay mode one
// world unit is one screen pixel. In camera mode it faces the camera at planeDistance and fills the
// camera's view; without a camera it behaves as an overlay. World-space canvases are left alone.
// Canvas update (Canvas::ForceUpdateCanvases) runs at the end of every frame while a canvas is
// enabled and again when the event system starts its pass: scalers, root canvas placement, then
// layout.
class Canvas : public Copyable<Canvas, UIBehaviour> {
public:
    Canvas() : Copyable(KIND_CANVAS) {}
    Canvas(const Canvas& other) = default;

    Drawn<RenderMode> renderMode{RenderMode::ScreenSpaceOverlay};
    ObjectRef<Camera> worldCamera;
    float planeDistance = 100.0f;
    Drawn<std::string> sortingLayerName{std::string("Default")};
    Drawn<int> sortingOrder{0};
    // A nested canvas sorts on its own (sortingLayerName, sortingOrder) only with this set;
    // otherwise it draws with its parent canvas in hierarchy order.
    Drawn<bool> overrideSorting{false};
    // Set by a CanvasScaler on the same object; may be set directly without one.
    Drawn<float> scaleFactor{1.0f};
    float referencePixelsPerUnit = 100.0f;

    [[nodiscard]] bool IsRootCanvas() const;
    // The outermost enabled canvas of this tree (this one when it is a root).
    [[nodiscard]] Canvas* RootCanvas() const;
    // The nearest enabled canvas above this one, or null.
    [[nodiscard]] Canvas* ParentCanvas() const;
    // The render mode of the root canvas.
    [[nodiscard]] RenderMode EffectiveRenderMode() const;
    // The camera events on this canvas are seen through: null for overlay (and camera mode without
    // a camera); for world space the canvas camera, else the main camera.
    [[nodiscard]] Camera* EventCamera() const;
    // Sorting that applies to this canvas's graphics: its own when it is a root or overrides,
    // else its parent canvas's.
    [[nodiscard]] int EffectiveSortingLayerValue() const;
    [[nodiscard]] int EffectiveSortingOrder() const;

    // Places a root screen-space canvas over the screen now.
    void UpdateRootPlacement();

    // Scalers, root canvas placement and layout, now.
    static void ForceUpdateCanvases();
    // Enabled root canvases, ordered by scene and hierarchy position.
    [[nodiscard]] static std::vector<Canvas*> RootCanvases();
    // The nearest enabled canvas at or above `go`.
    [[nodiscard]] static Canvas* FindCanvasFor(const GameObject* go);

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    static constexpr auto REFS = Engine::Refs(Engine::Optional(&Canvas::worldCamera));
};

}  // namespace Engine
