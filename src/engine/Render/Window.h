#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Base/Result.h"
#include "Input/Input.h"
#include "Math/Vector.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class RenderDevice;

// The desktop window: SDL2 window and its events. The left mouse button is touch 0, the wheel
// scrolls, Escape is the back key, typed text goes to focused input fields (composition is
// ignored), closing the window quits, losing focus and minimising reach the behaviours as
// OnApplicationFocus(false) and OnApplicationPause(true), and back. F12 asks for a screenshot.
class Window {
public:
    static Result<std::unique_ptr<Window>> Open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] SDL_Window* Sdl() const { return _window; }
    void SetDevice(RenderDevice* device) { _device = device; }

    // Drains SDL's event queue into the engine's input and application state.
    void PumpEvents();
    // True once after F12 was pressed.
    bool TakeScreenshotRequest();
    // True once after the desktop showed the window again (exposed, resized, restored): the
    // kept frame is presented again though nothing changed.
    bool TakePresentRequest();

    // Window coordinates (y down) to screen pixels (y up) through the letterbox.
    [[nodiscard]] Vector2 ToScreen(float windowX, float windowY) const;

private:
    Window() = default;
    void Handle(const SDL_Event& event);

    SDL_Window* _window = nullptr;
    RenderDevice* _device = nullptr;
    int _width = 0;
    int _height = 0;
    bool _mouseDown = false;
    bool _screenshotRequested = false;
    bool _presentRequested = false;
    bool _minimised = false;
    bool _videoStarted = false;
};

}  // namespace Engine
