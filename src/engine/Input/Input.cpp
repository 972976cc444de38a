/*
 * Turns queued input events into a per-frame state of touches, mouse, keys and text, which the
 * getters read. Getters of frame state go through Current, which first builds each frame up to
 * Time::FrameCount. New events go to a later frame at the earliest, so they leave the current one
 * alone. Presses and releases are kept as frame numbers and compared with the current frame. A
 * release that arrives in the frame of its press is put off by one frame, so that both can be
 * seen.
 */
#include "Input/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "Base/Assert.h"
#include "Core/Application.h"
#include "Time/Time.h"

namespace Engine {
namespace {

constexpr int MOUSE_BUTTONS = 3;

struct TouchState {
    Touch touch;
    // Compared with the frame being built to hold back a release and to keep the phase at Began.
    std::uint64_t beganFrame = 0;
};

struct State {
    std::uint64_t frame = 0;  // the frame whose state is built
    // A multimap keeps events of the same frame in the order they were added, which is the order
    // they are applied in.
    std::multimap<std::uint64_t, InputEvent> queue;

    std::vector<TouchState> touchStates;
    // Rebuilt at the end of BuildFrame, so a reference from Input::Touches shows the new content
    // once a later frame is built.
    std::vector<Touch> touches;  // the view handed out
    // Fingers that went down beside another touch while multi-touch was off. Each stays here until
    // its own up or cancel, even if the first finger lifts earlier.
    std::set<int> ignoredFingers;
    int mouseFinger = -1;  // the finger standing in for mouse button 0
    bool simulateMouse = true;

    bool mousePresent = false;
    Vector2 mousePosition{};
    bool buttonHeld[MOUSE_BUTTONS] = {};
    // Zero stands for "never", which is why the getters also require a frame other than zero.
    std::uint64_t buttonDownFrame[MOUSE_BUTTONS] = {};
    std::uint64_t buttonUpFrame[MOUSE_BUTTONS] = {};
    Vector2 scroll{};

    std::set<KeyCode> keysHeld;
    std::map<KeyCode, std::uint64_t> keyDownFrame;
    std::map<KeyCode, std::uint64_t> keyUpFrame;
    bool anyKeyDown = false;
    std::string inputString;
};

State& S() {
    static State state;
    return state;
}

TouchState* FindTouch(State& s, int fingerId) {
    for (auto& t : s.touchStates) {
        if (t.touch.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void BeginFrame(State& s) {
    // Ended and canceled touches are dropped one frame after they got that phase, so callers see
    // it for one frame.
    s.touchStates.erase(std::remove_if(s.touchStates.begin(), s.touchStates.end(),
                                       [](const TouchState& t) {
                                           return t.touch.phase == TouchPhase::Ended ||
                                                  t.touch.phase == TouchPhase::Canceled;
                                       }),
                        s.touchStates.end());
    for (auto& t : s.touchStates) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
        t.touch.deltaTime += Time::UnscaledDeltaTime();
    }
    s.scroll = {};
    s.anyKeyDown = false;
    s.inputString.clear();
}

void MouseButton(State& s, int button, bool down, std::uint64_t frame) {
    if (button < 0 || button >= MOUSE_BUTTONS) return;
    if (down) {
        // A repeated press keeps the frame of the first one, and a release without a press is
        // ignored below.
        if (s.buttonHeld[button]) return;
        s.buttonHeld[button] = true;
        s.buttonDownFrame[button] = frame;
    } else {
        if (!s.buttonHeld[button]) return;
        s.buttonHeld[button] = false;
        s.buttonUpFrame[button] = frame;
    }
}

// Returns false when the event has to wait for the next frame.
bool Apply(State& s, const InputEvent& e, std::uint64_t frame) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::TouchDown: {
            if (FindTouch(s, e.id) || s.ignoredFingers.count(e.id)) return true;
            if (!Application::MultiTouchEnabled() && !s.touchStates.empty()) {
                s.ignoredFingers.insert(e.id);
                return true;
            }
            TouchState t;
            t.touch.fingerId = e.id;
            t.touch.position = e.position;
            t.touch.phase = TouchPhase::Began;
            t.beganFrame = frame;
            s.touchStates.push_back(t);
            // Only a finger that goes down while none stands in takes the mouse role; fingers
            // already down do not inherit it.
            if (s.simulateMouse && s.mouseFinger < 0) {
                s.mouseFinger = e.id;
                s.mousePosition = e.position;
                MouseButton(s, 0, true, frame);
            }
            return true;
        }
        case Kind::TouchMove: {
            TouchState* t = FindTouch(s, e.id);
            if (!t || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled)
                return true;
            // In its first frame a touch only changes position: the phase stays Began and the
            // delta stays zero.
            if (t->beganFrame != frame) {
                // Several moves in one frame add up: from 10 to 14 to 17 on one axis gives a delta
                // of 7.
                t->touch.deltaPosition += e.position - t->touch.position;
                if (t->touch.deltaPosition.sqrMagnitude() > 0.0f) t->touch.phase = TouchPhase::Moved;
            }
            t->touch.position = e.position;
            if (s.mouseFinger == e.id) s.mousePosition = e.position;
            return true;
        }
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            // erase returns how many it removed, so the end of an ignored finger stops here.
            if (s.ignoredFingers.erase(e.id)) return true;
            TouchState* t = FindTouch(s, e.id);
            if (!t || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled)
                return true;
            // Without the delay, a quick tap would go to Ended at once and nobody would see Began.
            if (t->beganFrame == frame) return false;
            t->touch.deltaPosition += e.position - t->touch.position;
            t->touch.position = e.position;
            t->touch.phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            // Lifting the standing-in finger releases button 0 and frees the role for the next
            // finger that goes down.
            if (s.mouseFinger == e.id) {
                s.mousePosition = e.position;
                MouseButton(s, 0, false, frame);
                s.mouseFinger = -1;
            }
            return true;
        }
        case Kind::MouseMove:
            s.mousePresent = true;
            s.mousePosition = e.position;
            return true;
        case Kind::MouseDown:
            s.mousePresent = true;
            s.mousePosition = e.position;
            MouseButton(s, e.id, true, frame);
            return true;
        case Kind::MouseUp:
            s.mousePresent = true;
            // The range is checked here as well because the arrays are indexed before MouseButton
            // does its own check.
            if (e.id >= 0 && e.id < MOUSE_BUTTONS && s.buttonHeld[e.id] && s.buttonDownFrame[e.id] == frame) {
                return false;
            }
            s.mousePosition = e.position;
            MouseButton(s, e.id, false, frame);
            return true;
        case Kind::MouseScroll:
            s.mousePresent = true;
            s.scroll += e.position;
            return true;
        case Kind::KeyDown:
            // Insertion fails for a key already held, so key repeat does not count as a new press.
            if (s.keysHeld.insert(e.key).second) {
                s.keyDownFrame[e.key] = frame;
                s.anyKeyDown = true;
            }
            return true;
        case Kind::KeyUp: {
            if (!s.keysHeld.count(e.key)) return true;
            auto down = s.keyDownFrame.find(e.key);
            // Same delay as for touches: the key stays held for the frame in which it went down.
            if (down != s.keyDownFrame.end() && down->second == frame) return false;
            s.keysHeld.erase(e.key);
            s.keyUpFrame[e.key] = frame;
            return true;
        }
        case Kind::Text:
            s.inputString += e.text;
            return true;
    }
    return true;
}

void BuildFrame(State& s, std::uint64_t frame) {
    BeginFrame(s);
    std::vector<InputEvent> deferred;
    // Also takes events whose frame has already passed. extract lets the event be moved out of the
    // map without a copy.
    while (!s.queue.empty() && s.queue.begin()->first <= frame) {
        auto node = s.queue.extract(s.queue.begin());
        if (!Apply(s, node.mapped(), frame)) deferred.push_back(std::move(node.mapped()));
    }
    // Deferred events go before anything already queued for the next frame.
    if (!deferred.empty()) {
        // A plain emplace would put a deferred event behind those with the same frame, so the
        // queue is rebuilt. If a key goes down and up in frame 5 and down again in frame 6, the
        // deferred up must come first in frame 6, or the second press would be dropped as a
        // repeat.
        std::multimap<std::uint64_t, InputEvent> rest;
        rest.swap(s.queue);
        for (auto& e : deferred)
            s.queue.emplace(frame + 1, std::move(e));
        for (auto& [f, e] : rest)
            s.queue.emplace(f, std::move(e));
    }
    s.touches.clear();
    for (auto& t : s.touchStates)
        s.touches.push_back(t.touch);
}

State& Current() {
    Input::Update();
    return S();
}

}  // namespace

void Input::Update() {
    auto& s = S();
    std::uint64_t now = Time::FrameCount();
    // Reset sets s.frame to the current count, so the loop below then has nothing to do.
    if (now < s.frame) Reset();  // the clock was reset: a new run
    // Skipped frames are built one by one, so that each event lands in its own frame and deferred
    // ones move on in order.
    while (s.frame < now) {
        ++s.frame;
        BuildFrame(s, s.frame);
    }
}

void Input::Reset() {
    auto& s = S();
    // The setting outlives a reset; held keys, touches and queued events do not.
    bool simulate = s.simulateMouse;
    s = State{};
    s.simulateMouse = simulate;
    s.frame = Time::FrameCount();
}

int Input::TouchCount() {
    return static_cast<int>(Current().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& touches = Current().touches;
    CLIENT_ASSERT(index >= 0 && index < static_cast<int>(touches.size()));
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
    return Current().touches;
}

bool Input::MultiTouchEnabled() {
    return Application::MultiTouchEnabled();
}

Vector3 Input::MousePosition() {
    auto& s = Current();
    return {s.mousePosition.x, s.mousePosition.y, 0.0f};
}

bool Input::MousePresent() {
    return Current().mousePresent;
}

bool Input::GetMouseButton(int button) {
    auto& s = Current();
    return button >= 0 && button < MOUSE_BUTTONS && s.buttonHeld[button];
}

bool Input::GetMouseButtonDown(int button) {
    auto& s = Current();
    // Without the test for zero, frame 0 would match the initial value and report a press that
    // never happened.
    return button >= 0 && button < MOUSE_BUTTONS && s.buttonDownFrame[button] == s.frame && s.frame != 0;
}

bool Input::GetMouseButtonUp(int button) {
    auto& s = Current();
    return button >= 0 && button < MOUSE_BUTTONS && s.buttonUpFrame[button] == s.frame && s.frame != 0;
}

Vector2 Input::MouseScrollDelta() {
    return Current().scroll;
}

bool Input::SimulateMouseWithTouches() {
    return S().simulateMouse;
}

void Input::SetSimulateMouseWithTouches(bool simulate) {
    // Only new touches consult this. A finger already standing in for the mouse keeps doing so and
    // still releases the button.
    S().simulateMouse = simulate;
}

bool Input::GetKey(KeyCode key) {
    return Current().keysHeld.count(key) != 0;
}

bool Input::GetKeyDown(KeyCode key) {
    auto& s = Current();
    auto it = s.keyDownFrame.find(key);
    return it != s.keyDownFrame.end() && it->second == s.frame && s.frame != 0;
}

bool Input::GetKeyUp(KeyCode key) {
    auto& s = Current();
    auto it = s.keyUpFrame.find(key);
    return it != s.keyUpFrame.end() && it->second == s.frame && s.frame != 0;
}

bool Input::AnyKey() {
    auto& s = Current();
    return !s.keysHeld.empty() || s.buttonHeld[0] || s.buttonHeld[1] || s.buttonHeld[2];
}

bool Input::AnyKeyDown() {
    return Current().anyKeyDown;
}

const std::string& Input::InputString() {
    return Current().inputString;
}

void Input::QueueEvent(InputEvent event) {
    auto& s = Current();
    // The current frame is already built, so the next one is the earliest that can take the event.
    s.queue.emplace(s.frame + 1, std::move(event));
}

void Input::QueueEventAt(std::uint64_t frame, InputEvent event) {
    auto& s = Current();
    // A frame that is past or current is raised to the next one: at frame 8, a request for 5
    // becomes 9.
    s.queue.emplace(std::max(frame, s.frame + 1), std::move(event));
}

std::uint64_t Input::NextFrame() {
    return Current().frame + 1;
}

bool Input::HasQueuedEvents() {
    // Reads the state without building frames, so events that are due but not yet applied still
    // count as queued.
    return !S().queue.empty();
}

}  // namespace Engine
