#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Base/ScreenVersion.h"
#include "Core/Behaviour.h"
#include "Math/Color.h"
#include "Math/Rect.h"
#include "Math/Vector.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the world: the camera looks along its transform's forward (+z) with y up.
// Screen points are pixels from the bottom-left of the camera's target (the screen, or
// targetTexture when set); their z is the distance in front of the camera.
class Camera : public Copyable<Camera, Behaviour> {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    bool orthographic = true;
    // Half the view height in world units.
    Drawn<float> orthographicSize{5.0f};
    // Vertical, in degrees (perspective only).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in ascending depth; canvases of a deeper camera are hit first.
    Drawn<float> depth{0.0f};
    // Bit i set: objects on layer i are seen.
    Drawn<int> cullingMask{-1};
    // Normalised viewport within the target.
    Drawn<Rect> rect{Rect{0.0f, 0.0f, 1.0f, 1.0f}};
    Drawn<CameraClearFlags> clearFlags{CameraClearFlags::SolidColor};
    Drawn<Color> backgroundColor{Color{0.19215687f, 0.3019608f, 0.4745098f, 0.0f}};
    std::shared_ptr<RenderTexture> targetTexture;

    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // A ray from the near plane through a screen point: origin and unit direction.
    void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;
    [[nodiscard]] bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1;
    }

    // Draws what this camera sees into targetTexture now (the screen when it has none). Without a
    // renderer attached nothing is drawn, a warning is logged once and the answer is false.
    bool Render();
    using RenderHook = std::function<void(Camera&)>;
    // Installed by the renderer while it is attached.
    static void SetRenderHook(RenderHook hook);

    // The first enabled camera tagged "MainCamera", or null.
    [[nodiscard]] static Camera* Main();
    // Every enabled camera, in creation order.
    [[nodiscard]] static std::vector<Camera*> AllCameras();
};

}  // namespace Engine
