/*
 * Converts points between world, viewport and screen space, finds enabled cameras and hands
 * drawing to an installed hook. Viewport space, where the view spans 0 to 1, is the middle step:
 * the conversions between world and screen each chain two simpler ones through it. PixelRect reads
 * the render texture or screen size on each call, so results follow a resize.
 */
#include "UI/Camera.h"

#include <cmath>

#include "Base/Debug.h"
#include "Base/ProcessState.h"
#include "Core/GameObject.h"
#include "Core/Screen.h"
#include "Core/Transform.h"
#include "Math/Mathf.h"
#include "UI/RenderTexture.h"

namespace Engine {

Rect Camera::PixelRect() const {
    float w =
        targetTexture ? static_cast<float>(targetTexture->Width()) : static_cast<float>(Screen::Width());
    float h =
        targetTexture ? static_cast<float>(targetTexture->Height()) : static_cast<float>(Screen::Height());
    const Rect& r = rect;
    // A rect with x 0.5 and width 0.5 on a target 800 pixels wide gives x 400 and width 400.
    return {r.x * w, r.y * h, r.width * w, r.height * h};
}

int Camera::PixelWidth() const {
    return Mathf::RoundToInt(PixelRect().width);
}

int Camera::PixelHeight() const {
    return Mathf::RoundToInt(PixelRect().height);
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Transform* t = GetTransform();
    // The inverse rotation brings the offset into the camera's own axes, so d.z is the distance
    // along the view direction.
    Vector3 d = t->Rotation().Inverse() * (world - t->Position());
    if (orthographic) {
        float h = 2.0f * orthographicSize;
        // With orthographicSize 5 the view is 10 units high, so a d.y of 2.5 lands at 0.75.
        return {d.x / (h * Aspect()) + 0.5f, d.y / h + 0.5f, d.z};
    }
    // A point level with the camera has no perspective projection; the centre is returned instead
    // of dividing by zero.
    if (d.z == 0.0f) return {0.5f, 0.5f, 0.0f};
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {d.x / (d.z * tanHalf * Aspect()) * 0.5f + 0.5f, d.y / (d.z * tanHalf) * 0.5f + 0.5f, d.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Transform* t = GetTransform();
    Vector3 d;
    if (orthographic) {
        float h = 2.0f * orthographicSize;
        d = {(viewport.x - 0.5f) * h * Aspect(), (viewport.y - 0.5f) * h, viewport.z};
    } else {
        float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // Undoes the perspective projection: half the visible height at distance z is z times
        // tanHalf.
        d = {(viewport.x - 0.5f) * 2.0f * viewport.z * tanHalf * Aspect(),
             (viewport.y - 0.5f) * 2.0f * viewport.z * tanHalf, viewport.z};
    }
    return t->Position() + t->Rotation() * d;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    Transform* t = GetTransform();
    if (orthographic) {
        origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        direction = t->Rotation() * Vector3{0.0f, 0.0f, 1.0f};
        return;
    }
    origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Perspective rays fan out from the camera position through the near-plane point. If the two
    // coincide there is no direction to normalise, so forward is used.
    Vector3 d = origin - t->Position();
    float len = d.magnitude();
    direction = len > 0.0f ? d / len : t->Rotation() * Vector3{0.0f, 0.0f, 1.0f};
}

namespace {

struct RenderHookState {
    Camera::RenderHook hook;
    bool warned = false;
};

RenderHookState& Hook() {
    return ProcessState<RenderHookState>();
}

}  // namespace

bool Camera::Render() {
    auto& state = Hook();
    if (state.hook) {
        state.hook(*this);
        return true;
    }
    if (!state.warned) {
        state.warned = true;
        Debug::LogWarning("Camera::Render: no renderer is attached; nothing was drawn");
    }
    return false;
}

void Camera::SetRenderHook(RenderHook hook) {
    // Replacing the whole state also resets the warning, so removing a hook with an empty one lets
    // the next Render warn again.
    Hook() = RenderHookState{std::move(hook), false};
}

Camera* Camera::Main() {
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (c->Enabled() && c->GetGameObject()->CompareTag(MAIN_CAMERA_TAG)) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (c->Enabled()) out.push_back(c);
    }
    return out;
}

}  // namespace Engine
