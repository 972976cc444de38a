#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Input/KeyCode.h"
#include "Math/Vector.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    // Movement since the previous frame.
    Vector2 deltaPosition{};
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// One raw event from a device or a script, applied in the frame it is queued for.
struct InputEvent {
    enum class Kind {
        TouchDown = 0,
        TouchMove = 1,
        TouchUp = 2,
        TouchCancel = 3,
        MouseMove = 4,
        MouseDown = 5,
        MouseUp = 6,
        MouseScroll = 7,
        KeyDown = 8,
        KeyUp = 9,
        Text = 10,
    };
    Kind kind = Kind::TouchDown;
    int id = 0;          // finger id, or mouse button 0 left, 1 right, 2 middle
    Vector2 position{};  // touch or mouse position in screen pixels (y up); MouseScroll: the delta
    KeyCode key = KeyCode::None;
    std::string text;  // Text: typed characters, UTF-8
};

// Per-frame input state: touches, mouse and keys. The state of frame N is built from the events
// queued for frames up to N; it changes only when a frame begins, so every reader in one frame
// sees the same values and down/up flags hold for exactly one frame. A release queued for the
// frame of its own press is moved to the next frame, so no press goes unseen.
// With multi-touch off (Application::SetMultiTouchEnabled(false)) a finger that lands while
// another is down is ignored until it lifts. Touches also drive mouse button 0 and the mouse
// position (the first finger down) unless simulateMouseWithTouches is off.
class Input {
public:
    [[nodiscard]] static int TouchCount();
    // Index into the touches of this frame, in landing order.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static const std::vector<Touch>& Touches();
    [[nodiscard]] static bool TouchSupported() { return true; }
    [[nodiscard]] static bool MultiTouchEnabled();

    [[nodiscard]] static Vector3 MousePosition();
    // True once a real mouse (not a touch standing in for it) has sent an event.
    [[nodiscard]] static bool MousePresent();
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vector2 MouseScrollDelta();
    [[nodiscard]] static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool AnyKey();
    [[nodiscard]] static bool AnyKeyDown();
    // Text typed this frame (UTF-8).
    [[nodiscard]] static const std::string& InputString();

    // Applied when the next frame's state is built.
    static void QueueEvent(InputEvent event);
    // Applied when frame `frame` (Time::frameCount) is built; a past frame means the next one.
    static void QueueEventAt(std::uint64_t frame, InputEvent event);
    // The first frame whose state has not been built yet.
    [[nodiscard]] static std::uint64_t NextFrame();
    [[nodiscard]] static bool HasQueuedEvents();

    // Builds the state up to the current frame. Every reader calls it; the event system calls it
    // first thing in the Input phase.
    static void Update();
    // Forgets every queued event and all state; for tests and scripted runs.
    static void Reset();
};

}  // namespace Engine
