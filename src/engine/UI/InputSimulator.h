#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Input/KeyCode.h"
#include "Math/Vector.h"

namespace Engine {

class GameObject;

// Scripted input for tests and scripted runs. Each call queues its actions on the simulator's
// own timeline: they begin in the frame after the previous call's last action (and never
// before the next frame), one step per frame, through Input's event queue. The frames still
// have to run: Run() steps them, or the frame loop does.
// Points are screen pixels, y up. Objects are aimed at the centre of their rectangle as the
// canvas draws it (after a canvas update); objects without one, through the main camera.
class InputSimulator {
public:
    // Clears all input state and queued input.
    InputSimulator();

    // Finger down, held `holdFrames` frames, up at the same point.
    void Tap(Vector2 point, int holdFrames = 1);
    // False (nothing queued) when the object has no place on the screen.
    bool Tap(const GameObject* target, int holdFrames = 1);
    // The object found by GameObject::Find(path).
    bool Tap(std::string_view path, int holdFrames = 1);
    // A new finger down; returns its id. It stays down until Release.
    int Press(Vector2 point);
    // Moves a finger in equal steps, one per frame, reaching `point` after `frames` frames.
    void MoveTo(int finger, Vector2 point, int frames = 1);
    void Release(int finger);
    // Down at `from`, `frames` moves to `to`, `holdFrames` frames still, then up.
    void Drag(Vector2 from, Vector2 to, int frames, int holdFrames = 0);
    bool Drag(const GameObject* from, Vector2 delta, int frames, int holdFrames = 0);
    // Two fingers landing in the same frame, lifted together.
    void TwoFingerTap(Vector2 a, Vector2 b, int holdFrames = 1);
    // Key down, then up the next frame.
    void KeyPress(KeyCode key);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Typed text arrives in one frame (Input::inputString).
    void TypeText(std::string text);
    // A mouse wheel step over `point`.
    void Scroll(Vector2 point, Vector2 delta);
    // Leaves `frames` frames without new actions.
    void Wait(int frames);

    // Every queued action has been delivered.
    [[nodiscard]] bool Idle() const;
    // The frame of the last queued action.
    [[nodiscard]] std::uint64_t LastFrame() const { return _last; }
    // Steps the frame loop until Idle (at most `frameLimit` frames).
    void Run(int frameLimit = 100000);

    // Where the centre of the object's rectangle is on screen.
    [[nodiscard]] static std::optional<Vector2> ScreenPointOf(const GameObject* target);

private:
    std::uint64_t Begin();
    void At(std::uint64_t frame, int kind, int id, Vector2 position);
    int NewFinger();

    std::uint64_t _cursor = 0;
    std::uint64_t _last = 0;
    std::map<int, Vector2> _fingers;  // held fingers and where they are
};

}  // namespace Engine
