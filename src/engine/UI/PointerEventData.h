#pragma once

#include <vector>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Math/Vector.h"

namespace Engine {

class Camera;

// One hit of a raycast: the object and its place in the draw order (later drawn wins).
struct RaycastResult {
    ObjectRef<GameObject> gameObject;
    // The camera the hit canvas is drawn with; null for overlay canvases.
    ObjectRef<Camera> eventCamera;
    float distance = 0.0f;
    int index = 0;  // position in the sorted result list
    int depth = 0;  // hierarchy order within its canvas tree
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition{};
    Vector2 screenPosition{};

    [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// Data handed to every event handler. A handler may mark it used; routing does not stop there.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    void Use() { _used = true; }
    [[nodiscard]] bool Used() const { return _used; }
    void Reset() { _used = false; }

private:
    bool _used = false;
};

// The state of one pointer (a finger or the mouse), kept by the event system from press to
// release. Handlers may change the routing fields (pointerDrag, pointerPress, useDragThreshold).
class PointerEventData : public BaseEventData {
public:
    // Touches: the finger id; the mouse: -1 (left), -2 (right), -3 (middle).
    int pointerId = 0;
    Vector2 position{};
    // Movement since the previous frame, in screen pixels.
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    // Unscaled time of the last press; presses within 0.3 s on the same object count up clickCount.
    float clickTime = 0.0f;
    int clickCount = 0;
    // False when the press is cancelled (a drag began on another handler) or released elsewhere.
    bool eligibleForClick = false;
    // Drag begins only past the event system's threshold; a handler may turn it off in
    // OnInitializePotentialDrag to drag at once.
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    ObjectRef<GameObject> pointerEnter;
    // The object that took the press (handles pointer down, else click).
    ObjectRef<GameObject> pointerPress;
    ObjectRef<GameObject> lastPress;
    // The object actually hit at press time, handler or not.
    ObjectRef<GameObject> rawPointerPress;
    ObjectRef<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Every object the pointer is inside, the hit object and its ancestors.
    std::vector<ObjectRef<GameObject>> hovered;

    [[nodiscard]] bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    [[nodiscard]] bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    [[nodiscard]] Camera* EnterEventCamera() const;
    [[nodiscard]] Camera* PressEventCamera() const;
};

}  // namespace Engine
