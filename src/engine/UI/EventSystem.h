#pragma once

#include <map>
#include <vector>

#include "Core/Object.h"
#include "UI/PointerEventData.h"
#include "UI/UIBehaviour.h"

namespace Engine {

// Turns pointers into events on UI objects, once per frame in the Input phase of the frame loop
// (before Start and Update). Only the current event system (the first enabled one) works.
//
// Each frame, after the canvas update, every pointer is raycast (see RaycastAll) and only the
// topmost hit counts. Touches are used when any finger is down, else the mouse when one exists.
// For each pointer, in this order:
//  - press: the selection is cleared unless the hit object (or an ancestor) is the selected
//    select handler; enter/exit is brought up to date; pointer down goes to the nearest handler
//    from the hit object up its parents (that object becomes pointerPress; without one, the
//    nearest click handler does); the nearest drag handler becomes pointerDrag and gets
//    initialize-potential-drag.
//  - release: pointer up to pointerPress; click to it when the nearest click handler above the
//    object now under the pointer is that same object and the press was not cancelled; else
//    drop to the object under the pointer when a drag was under way; then end drag to
//    pointerDrag. A lifted finger then exits everything it was inside.
//  - move: exit for the objects left, enter for the objects entered, each object up to the
//    common ancestor receiving its own event (touches: only while down).
//  - drag: once the pointer has moved pixelDragThreshold pixels from the press position (or at
//    once when useDragThreshold is off), begin drag to pointerDrag; from then on, drag each frame
//    the pointer moves. When the drag starts on an object other than pointerPress, that object
//    gets pointer up (with dragging set) and the click is cancelled.
//  - scroll (mouse wheel): to the nearest scroll handler.
// Handlers are called through ExecuteEvents (every enabled handler component of the object).
// Disabling the event system sends exit for everything its pointers were over and clears the
// selection; presses under way get no pointer up.
class EventSystem : public Copyable<EventSystem, UIBehaviour> {
public:
    static constexpr int MOUSE_LEFT_ID = -1;
    static constexpr int MOUSE_RIGHT_ID = -2;
    static constexpr int MOUSE_MIDDLE_ID = -3;
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;
    // Presses on the same object within this many unscaled seconds count up clickCount.
    static constexpr float CLICK_INTERVAL = 0.3f;

    EventSystem() = default;
    // Settings only; pointers and selection are not copied.
    EventSystem(const EventSystem& other) : Copyable(other), pixelDragThreshold(other.pixelDragThreshold) {}

    // Screen pixels.
    int pixelDragThreshold = DEFAULT_DRAG_THRESHOLD;

    [[nodiscard]] static EventSystem* Current();

    [[nodiscard]] GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    [[nodiscard]] bool AlreadySelecting() const { return _selecting; }
    // Deselect to the old object, select to the new one; ignored (with an error) while a
    // selection change is under way.
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);

    // Whether any pointer (a finger down, or the mouse) is over a raycast-target graphic.
    [[nodiscard]] bool IsPointerOverGameObject() const;
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId) const;
    // The pointer's state, or null when it never pressed or hovered.
    [[nodiscard]] const PointerEventData* GetPointerEventData(int pointerId) const;

    // Every raycast target under the point, topmost first (see Detail::RaycastGraphics).
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;

    // One pass over the pointers; the frame hook calls it.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool seen = false;  // got a position at least once
    };

    Pointer& PointerFor(int id);
    void Raycast(PointerEventData& data);
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool exitAll);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
    void CancelPointer(Pointer& pointer);
    // Dispatch ends once the system is destroyed or no longer active and enabled.
    static bool Stopped(const ObjectRef<EventSystem>& self);

    std::map<int, Pointer> _pointers;
    ObjectRef<GameObject> _selected;
    bool _selecting = false;
    bool _pointersStale = false;  // switched off: cleared at the next Process
    int _hook = 0;
    std::vector<RaycastResult> _raycastScratch;
};

}  // namespace Engine
