/*
 * Turns scripted gestures into input events stamped with frame numbers and queues them with Input.
 * Every action takes its first frame from Begin, queues its events from there and leaves _cursor
 * one past the frames it used, so consecutive calls play one after another. _last keeps the latest
 * frame in use, which Idle compares with the frame count and Run steps towards. _fingers carries
 * held touches from Press through MoveTo to Release.
 */
#include "UI/InputSimulator.h"

#include <algorithm>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Input/Input.h"
#include "Time/Time.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/RectTransformUtility.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

InputEvent Event(Kind kind, int id, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.position = position;
    return e;
}

}  // namespace

InputSimulator::InputSimulator() {
    Input::Reset();
}

std::uint64_t InputSimulator::Begin() {
    // The cursor falls behind when frames run between calls. With _cursor at 5 and the next frame
    // at 9, the action starts at 9 rather than in a frame that has passed.
    _cursor = std::max(_cursor, Input::NextFrame());
    return _cursor;
}

void InputSimulator::At(std::uint64_t frame, int kind, int id, Vector2 position) {
    Input::QueueEventAt(frame, Event(static_cast<Kind>(kind), id, position));
    _last = std::max(_last, frame);
}

// Picks the lowest id not held: with 0 and 2 down it returns 1. It doesn't reserve the id; the
// caller must enter it in _fingers if the touch outlasts the call.
int InputSimulator::NewFinger() {
    int id = 0;
    while (_fingers.count(id))
        ++id;
    return id;
}

void InputSimulator::Tap(Vector2 point, int holdFrames) {
    std::uint64_t f = Begin();
    int finger = NewFinger();
    holdFrames = std::max(1, holdFrames);
    At(f, static_cast<int>(Kind::TouchDown), finger, point);
    At(f + static_cast<std::uint64_t>(holdFrames), static_cast<int>(Kind::TouchUp), finger, point);
    // Starting at frame 10 with a hold of 3, the finger lands at 10, lifts at 13 and the next
    // action begins at 14. The touch is over by then, so its id needs no entry in _fingers.
    _cursor = f + static_cast<std::uint64_t>(holdFrames) + 1;
}

bool InputSimulator::Tap(const GameObject* target, int holdFrames) {
    auto point = ScreenPointOf(target);
    if (!point) return false;
    Tap(*point, holdFrames);
    return true;
}

bool InputSimulator::Tap(std::string_view path, int holdFrames) {
    // A path that finds nothing ends as a null target, which ScreenPointOf turns into false.
    return Tap(GameObject::Find(path), holdFrames);
}

int InputSimulator::Press(Vector2 point) {
    std::uint64_t f = Begin();
    int finger = NewFinger();
    _fingers[finger] = point;
    At(f, static_cast<int>(Kind::TouchDown), finger, point);
    _cursor = f + 1;
    return finger;
}

void InputSimulator::MoveTo(int finger, Vector2 point, int frames) {
    auto it = _fingers.find(finger);
    // An id that isn't held is ignored and uses up no frames.
    if (it == _fingers.end()) return;
    std::uint64_t f = Begin();
    frames = std::max(1, frames);
    Vector2 from = it->second;
    // Counting from 1 skips the starting point, where the finger already is, and makes the last
    // step land on the target. From x 0 to 100 in 4 frames, the moves go to 25, 50, 75 and 100.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        At(f + static_cast<std::uint64_t>(i - 1), static_cast<int>(Kind::TouchMove), finger,
           from + (point - from) * t);
    }
    it->second = point;
    _cursor = f + static_cast<std::uint64_t>(frames);
}

void InputSimulator::Release(int finger) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) return;
    std::uint64_t f = Begin();
    At(f, static_cast<int>(Kind::TouchUp), finger, it->second);
    _fingers.erase(it);
    _cursor = f + 1;
}

void InputSimulator::Drag(Vector2 from, Vector2 to, int frames, int holdFrames) {
    int finger = Press(from);
    MoveTo(finger, to, frames);
    if (holdFrames > 0) Wait(holdFrames);
    Release(finger);
}

bool InputSimulator::Drag(const GameObject* from, Vector2 delta, int frames, int holdFrames) {
    auto point = ScreenPointOf(from);
    if (!point) return false;
    Drag(*point, *point + delta, frames, holdFrames);
    return true;
}

void InputSimulator::TwoFingerTap(Vector2 a, Vector2 b, int holdFrames) {
    std::uint64_t f = Begin();
    int first = NewFinger();
    // Held just long enough for the second NewFinger call to give a different id. Both touches end
    // within this call, so neither stays in _fingers.
    _fingers[first] = a;
    int second = NewFinger();
    _fingers.erase(first);
    holdFrames = std::max(1, holdFrames);
    auto up = f + static_cast<std::uint64_t>(holdFrames);
    At(f, static_cast<int>(Kind::TouchDown), first, a);
    At(f, static_cast<int>(Kind::TouchDown), second, b);
    At(up, static_cast<int>(Kind::TouchUp), first, a);
    At(up, static_cast<int>(Kind::TouchUp), second, b);
    _cursor = up + 1;
}

void InputSimulator::KeyDown(KeyCode key) {
    std::uint64_t f = Begin();
    InputEvent e;
    e.kind = Kind::KeyDown;
    e.key = key;
    Input::QueueEventAt(f, e);
    _last = std::max(_last, f);
    _cursor = f + 1;
}

void InputSimulator::KeyUp(KeyCode key) {
    std::uint64_t f = Begin();
    InputEvent e;
    e.kind = Kind::KeyUp;
    e.key = key;
    Input::QueueEventAt(f, e);
    _last = std::max(_last, f);
    _cursor = f + 1;
}

void InputSimulator::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void InputSimulator::TypeText(std::string text) {
    std::uint64_t f = Begin();
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::move(text);
    Input::QueueEventAt(f, e);
    _last = std::max(_last, f);
    _cursor = f + 1;
}

void InputSimulator::Scroll(Vector2 point, Vector2 delta) {
    std::uint64_t f = Begin();
    // The move is queued ahead of the wheel event of the same frame, so that the pointer is over
    // the point when the scroll comes. The wheel event carries its delta in the position field.
    At(f, static_cast<int>(Kind::MouseMove), 0, point);
    At(f, static_cast<int>(Kind::MouseScroll), 0, delta);
    _cursor = f + 1;
}

void InputSimulator::Wait(int frames) {
    _cursor = Begin() + static_cast<std::uint64_t>(std::max(0, frames));
    // Extends _last over the empty frames too, so Run plays them out. A wait of 3 starting at
    // frame 10 sets _cursor to 13 and _last to 12.
    _last = std::max(_last, _cursor - 1);
}

bool InputSimulator::Idle() const {
    return Time::FrameCount() >= _last;
}

void InputSimulator::Run(int frameLimit) {
    // Reaching the limit ends the loop without a signal; Idle tells whether the script finished.
    for (int i = 0; i < frameLimit && !Idle(); ++i)
        Application::Step();
}

std::optional<Vector2> InputSimulator::ScreenPointOf(const GameObject* target) {
    if (!target) return std::nullopt;
    // Must come before the rectangle is read, or the point could come from a layout that is out of
    // date.
    Canvas::ForceUpdateCanvases();
    RectTransform* rect = target->GetTransform()->AsRect();
    Canvas* canvas = Canvas::FindCanvasFor(target);
    if (rect && canvas) {
        Vector3 world = rect->TransformPoint(Vector3(rect->GetRect().center()));
        return RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), world);
    }
    // Reached when the object lacks a rectangle or a canvas. Without a main camera there is no
    // point to give, and the callers that aim at objects return false.
    if (Camera* cam = Camera::Main()) return cam->WorldToScreenPoint(target->GetTransform()->Position()).xy();
    return std::nullopt;
}

}  // namespace Engine
