/*
 * Turns each frame's mouse or touch input into handler calls on UI objects. A frame hook runs
 * Process, which refreshes input and canvases, raycasts for each finger or for the mouse, and
 * passes the result through press, release, move and drag steps. Each pointer's state lives in
 * _pointers between frames, so a press can later be matched with its click, drag or hover exit.
 * Handlers may disable or destroy the system, so the steps hold an ObjectRef to it and give up
 * once Stopped says so.
 */
#include "UI/EventSystem.h"

#include <algorithm>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Input/Input.h"
#include "Time/Time.h"
#include "UI/Canvas.h"
#include "UI/ExecuteEvents.h"
#include "UI/GraphicRaycast.h"
#include "UI/Registry.h"

namespace Engine {
namespace {

Detail::Registry<EventSystem>& Systems() {
    static Detail::Registry<EventSystem> registry;
    return registry;
}

GameObject* ParentOf(GameObject* go) {
    Transform* parent = go ? go->GetTransform()->Parent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

// Finds the nearest object at or above both, which is `a` itself when `b` lies below it, or null
// for separate trees or a null argument.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* ta = a; ta; ta = ParentOf(ta)) {
        for (GameObject* tb = b; tb; tb = ParentOf(tb)) {
            if (ta == tb) return ta;
        }
    }
    return nullptr;
}

bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100 >=
    // 100 and starts the drag.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

// Fields that live from one press to its release.
void ResetForPress(PointerEventData& data) {
    // lastPress, clickTime and clickCount are not among the fields assigned here: ProcessPress
    // compares against them to count repeated clicks.
    data.eligibleForClick = false;
    data.useDragThreshold = true;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.pointerPressRaycast.Clear();
    data.Reset();
}

}  // namespace

// The first active system in the registry wins. Process returns at once in the others, so input is
// not dispatched twice when several are enabled.
EventSystem* EventSystem::Current() {
    for (EventSystem* e : Systems().Snapshot()) {
        if (e->IsActiveAndEnabled()) return e;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    Systems().Add(this);
    // A nonzero _hook means the frame hook is already in place. The lambda holds a reference that
    // can go dead rather than a bare `this`.
    if (_hook == 0) {
        ObjectRef<EventSystem> self(this);
        _hook = Application::AddFrameHook(
            FramePhase::Input,
            [self] {
                if (EventSystem* es = self.Get()) es->Process();
            },
            FRAME_ORDER_INPUT_DISPATCH);
    }
}

void EventSystem::OnDisable() {
    Systems().Remove(this);
    if (_hook != 0) Application::RemoveFrameHook(_hook);
    _hook = 0;
    // Like a module switched off: pointers leave what they were over, the selection is cleared.
    // The pointer states themselves go at the next Process: a dispatch under way (this may be
    // called from one of its handlers) still holds references into them.
    ObjectRef<EventSystem> self(this);
    _pointersStale = true;
    for (auto& [id, pointer] : _pointers) {
        HandlePointerExitAndEnter(pointer.data, nullptr);
        // An exit handler may have destroyed this system, and the loop reads its members.
        if (!self) return;
    }
    // When a select or deselect handler is what disabled the system, a selection change is still
    // under way and another one would be refused with an error.
    if (!_selecting) SetSelectedGameObject(nullptr);
}

// `self` must be tested first, because a destroyed system cannot be asked whether it is enabled.
bool EventSystem::Stopped(const ObjectRef<EventSystem>& self) {
    return !self || !self->IsActiveAndEnabled();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data;
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // Selecting from inside a select or deselect handler is refused, since it would change
    // _selected halfway through the outer call.
    if (_selecting) {
        Debug::LogError("Attempting to select " + (selected ? selected->Name() : std::string("nothing")) +
                        " while already selecting an object.");
        return;
    }
    if (selected == _selected.Get()) return;
    _selecting = true;
    ObjectRef<EventSystem> self(this);
    // The deselect handler runs while _selected is still the old object, the select handler once
    // it is the new one. Either may destroy the system, after which _selecting must not be
    // touched.
    ExecuteEvents::Execute(_selected.Get(), eventData, ExecuteEvents::deselectHandler);
    if (!self) return;
    _selected = ObjectRef<GameObject>(selected);
    ExecuteEvents::Execute(selected, eventData, ExecuteEvents::selectHandler);
    if (!self) return;
    _selecting = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    // Stale pointers belong to the time before the system was disabled and count as absent until
    // Process clears them.
    if (_pointersStale) return false;
    for (auto& [id, pointer] : _pointers) {
        if (pointer.data.pointerEnter) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (_pointersStale) return false;
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.data.pointerEnter;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    if (_pointersStale) return nullptr;
    auto it = _pointers.find(pointerId);
    // The result points into _pointers, which Process may clear, so callers should not keep it
    // across frames.
    return it == _pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    Detail::RaycastGraphics(screenPosition, results);
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    // An entry is created only for an unknown id; a known pointer keeps its press, hover and click
    // state from earlier frames.
    auto [it, inserted] = _pointers.try_emplace(id);
    if (inserted) it->second.data.pointerId = id;
    return it->second;
}

void EventSystem::Raycast(PointerEventData& data) {
    Detail::RaycastGraphics(data.position, _raycastScratch);
    if (_raycastScratch.empty()) {
        data.pointerCurrentRaycast.Clear();
    } else {
        // Only the first result counts, so the order in which RaycastGraphics returns its hits
        // decides who receives the event.
        data.pointerCurrentRaycast = _raycastScratch.front();
    }
}

void EventSystem::Process() {
    if (Current() != this) return;
    if (_pointersStale) {
        // At the start of a pass none of the steps below holds a reference into the map yet, so
        // the states left by OnDisable can go.
        _pointers.clear();
        _pointersStale = false;
    }
    Input::Update();
    // Placement and layout have to be current before the raycasts below test positions against
    // them.
    Canvas::ForceUpdateCanvases();
    // Touches take precedence: in a frame with at least one touch the mouse is not processed.
    if (Input::TouchCount() > 0) {
        ProcessTouches();
        return;
    }
    ObjectRef<EventSystem> self(this);
    // Fingers that vanished without a release (input reset): end their presses.
    for (auto& [id, pointer] : _pointers) {
        if (id >= 0 && pointer.down) {
            CancelPointer(pointer);
            if (Stopped(self)) return;
        }
    }
    if (Input::MousePresent()) ProcessMouse();
}

// Ends a press that has no proper release. With the raycast cleared there is no object under the
// pointer, so neither click nor drop is sent, while pointer up, end drag and the hover exits still
// are.
void EventSystem::CancelPointer(Pointer& pointer) {
    pointer.down = false;
    pointer.data.pointerCurrentRaycast.Clear();
    ProcessRelease(pointer.data, true);
}

void EventSystem::ProcessTouches() {
    ObjectRef<EventSystem> self(this);
    std::vector<Touch> touches = Input::Touches();
    std::vector<int> live;
    for (const Touch& touch : touches) {
        live.push_back(touch.fingerId);
        Pointer& pointer = PointerFor(touch.fingerId);
        PointerEventData& data = pointer.data;
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (pressed) ResetForPress(data);
        // The delta needs the old position, so it is taken before the line below overwrites it:
        // from (100, 50) to (103, 54) it is (3, 4). A new press or a first sighting has no usable
        // old position and gives zero.
        data.delta = pressed || !pointer.seen ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        data.scrollDelta = {};
        data.button = InputButton::Left;
        pointer.seen = true;
        Raycast(data);
        if (pressed) {
            pointer.down = true;
            ProcessPress(data);
            if (Stopped(self)) return;
        }
        if (released) {
            if (pointer.down) {
                pointer.down = false;
                // A lifted finger hovers over nothing, so the release also leaves all hovered
                // objects.
                ProcessRelease(data, true);
            }
            if (Stopped(self)) return;
            // A touch that ends in this frame gets no further move or drag.
            continue;
        }
        if (pointer.down) {
            ProcessMove(data);
            if (Stopped(self)) return;
            ProcessDrag(data);
            if (Stopped(self)) return;
        }
    }
    for (auto& [id, pointer] : _pointers) {
        // Catches fingers that were down but are absent from this frame's touches, so no end phase
        // was seen. Negative ids belong to the mouse buttons.
        if (id < 0 || !pointer.down || std::find(live.begin(), live.end(), id) != live.end()) continue;
        CancelPointer(pointer);
        if (Stopped(self)) return;
    }
}

// Treats each of the three buttons as a pointer with its own press and drag, with ids counting
// down from MOUSE_LEFT_ID. The left one also carries the raycast, the hover moves and the scroll
// for the whole mouse.
void EventSystem::ProcessMouse() {
    ObjectRef<EventSystem> self(this);
    Vector2 position = Input::MousePosition().xy();
    // This reference is used while PointerFor may still insert the other two buttons, so _pointers
    // must be a container that keeps its elements in place.
    Pointer& left = PointerFor(MOUSE_LEFT_ID);
    for (int button = 0; button < 3; ++button) {
        Pointer& pointer = PointerFor(MOUSE_LEFT_ID - button);
        PointerEventData& data = pointer.data;
        bool pressed = Input::GetMouseButtonDown(button);
        bool released = Input::GetMouseButtonUp(button);
        if (pressed) ResetForPress(data);
        data.delta = pointer.seen ? position - data.position : Vector2{};
        data.position = position;
        data.scrollDelta = button == 0 ? Input::MouseScrollDelta() : Vector2{};
        data.button = static_cast<InputButton>(button);
        pointer.seen = true;
        if (button == 0) {
            Raycast(data);
        } else {
            // The position is the same for all buttons, so the left button's hit is reused; this
            // is why button 0 must come first.
            data.pointerCurrentRaycast = left.data.pointerCurrentRaycast;
        }
        if (pressed) {
            pointer.down = true;
            ProcessPress(data);
            if (Stopped(self)) return;
        }
        // A release whose press was not seen here is ignored.
        if (released && pointer.down) {
            pointer.down = false;
            // Unlike a finger, the mouse is still over something after a release, so hover is only
            // corrected, not ended.
            ProcessRelease(data, false);
            if (Stopped(self)) return;
        }
        if (button == 0) {
            ProcessMove(data);
            if (Stopped(self)) return;
        }
        // Called for buttons that are up as well; it returns early then, because a release clears
        // pointerDrag.
        ProcessDrag(data);
        if (Stopped(self)) return;
    }
    PointerEventData& data = left.data;
    if (Stopped(self)) return;
    if (data.IsScrolling()) {
        GameObject* target =
            ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::ExecuteHierarchy(target, data, ExecuteEvents::scrollHandler);
    }
}

// Settles selection and hover first, then sends pointer down, counts clicks and records which
// objects will get the release and the drag. The raycast target is read again after handlers have
// run, since they may have destroyed it.
void EventSystem::ProcessPress(PointerEventData& data) {
    ObjectRef<EventSystem> self(this);
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Done before pointer down, so a down handler that selects its own object does not have that
    // selection cleared again.
    DeselectIfSelectionChanged(currentOverGo, data);
    if (Stopped(self)) return;
    currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
    if (data.pointerEnter.Get() != currentOverGo) {
        HandlePointerExitAndEnter(data, currentOverGo);
        if (Stopped(self)) return;
    }
    currentOverGo = data.pointerCurrentRaycast.gameObject.Get();

    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy(currentOverGo, data, ExecuteEvents::pointerDownHandler);
    if (Stopped(self)) return;
    // Without a pointer-down handler, the nearest click handler counts as pressed, so objects that
    // handle only clicks work too.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

    float now = Time::UnscaledTime();
    // Presses on the same object, each less than CLICK_INTERVAL after the one before, count 1, 2,
    // 3; another object or a longer pause starts again at 1.
    if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < CLICK_INTERVAL) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;

    data.pointerPress = ObjectRef<GameObject>(newPressed);
    data.rawPointerPress = ObjectRef<GameObject>(currentOverGo);
    data.pointerDrag = ObjectRef<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
    if (GameObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
    }
}

// Sends pointer up, then a click or a drop, then end drag, and finally updates hover. `dragging`
// and pointerDrag are cleared only after end drag, so a drop handler can still see what is being
// dragged.
void EventSystem::ProcessRelease(PointerEventData& data, bool exitAll) {
    ObjectRef<EventSystem> self(this);
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
    if (Stopped(self)) return;

    GameObject* pointerUpHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    GameObject* pressed = data.pointerPress.Get();
    // A click needs the click handler under the pointer to be the pressed object itself. Press and
    // release may hit different children of it, as both lead up to the same handler.
    if (pressed && pressed == pointerUpHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(pressed, data, ExecuteEvents::pointerClickHandler);
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy(currentOverGo, data, ExecuteEvents::dropHandler);
    }
    if (Stopped(self)) return;

    data.eligibleForClick = false;
    // Remembered so that the next press can tell whether it repeats this one.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;

    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
        ExecuteEvents::Execute(drag, data, ExecuteEvents::endDragHandler);
        if (Stopped(self)) return;
    }
    data.dragging = false;
    data.pointerDrag = nullptr;

    if (exitAll) {
        HandlePointerExitAndEnter(data, nullptr);
    } else if (data.pointerEnter.Get() != data.pointerCurrentRaycast.gameObject.Get()) {
        HandlePointerExitAndEnter(data, nullptr);
        if (Stopped(self)) return;
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    ObjectRef<EventSystem> self(this);
    if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position,
                                          static_cast<float>(pixelDragThreshold), data.useDragThreshold)) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::beginDragHandler);
        if (Stopped(self)) return;
        // Set after the begin handler returns, so it is sent once per drag and the handler itself
        // still sees `dragging` as false.
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the drag goes to another object than the press, such as a button inside a scrolling
    // area, the pressed one gets its pointer up now and loses its click. When both are the same
    // object, click eligibility is left as it is.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
        if (Stopped(self)) return;
        data.eligibleForClick = false;
        if (data.pointerPress) data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::dragHandler);
}

// Moves the hover from the old object to the new one, leaving their shared ancestors alone. With B
// and D both under A, and C under B, going from C to D sends exit to C and B and enter to D, while
// A hears nothing.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    ObjectRef<EventSystem> self(this);
    if (!newEnter || !data.pointerEnter) {
        // The list is taken out of `data` first, so handlers that change the hover do not disturb
        // this loop. A destroyed pointerEnter also leads here, and its surviving ancestors still
        // get their exit.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& ref : hovered) {
            ExecuteEvents::Execute(ref.Get(), data, ExecuteEvents::pointerExitHandler);
            if (!self) return;
        }
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    // Exit handlers may destroy the new object or the common root, so both are held by reference
    // and looked up again afterwards.
    ObjectRef<GameObject> enterRef(newEnter);
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    ObjectRef<GameObject> commonRef(commonRoot);
    if (GameObject* old = data.pointerEnter.Get()) {
        // The chain is collected before any handler runs, because handlers may reparent or destroy
        // objects along it.
        std::vector<ObjectRef<GameObject>> chain;
        for (GameObject* t = old; t && t != commonRoot; t = ParentOf(t))
            chain.emplace_back(t);
        for (auto& ref : chain) {
            GameObject* t = ref.Get();
            if (!t) continue;
            ExecuteEvents::Execute(t, data, ExecuteEvents::pointerExitHandler);
            if (!self) return;
            std::erase_if(data.hovered, [t](const ObjectRef<GameObject>& h) { return !h || h.Get() == t; });
        }
    }
    newEnter = enterRef.Get();
    // Stored before the enter handlers run, so they already see the new object as the one under
    // the pointer.
    data.pointerEnter = enterRef;
    if (!newEnter) return;
    std::vector<ObjectRef<GameObject>> chain;
    for (GameObject* t = newEnter; t && t != commonRef.Get(); t = ParentOf(t))
        chain.emplace_back(t);
    for (auto& ref : chain) {
        GameObject* t = ref.Get();
        if (!t) continue;
        ExecuteEvents::Execute(t, data, ExecuteEvents::pointerEnterHandler);
        if (!self) return;
        data.hovered.push_back(ref);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Pressing inside the selected object keeps the selection; pressing elsewhere, or on nothing,
    // clears it. Selecting the newly pressed object is not done here.
    if (selectHandler != _selected.Get()) SetSelectedGameObject(nullptr, data);
}

}  // namespace Engine
