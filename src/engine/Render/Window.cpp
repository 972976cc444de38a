/*
 * Opens an SDL window and turns its events into engine input and application state. Open starts
 * the video subsystem, creates the window and installs the pending-input and clipboard hooks; the
 * destructor removes them, and closes the window before releasing the subsystem. PumpEvents passes
 * each event to Handle, which queues an input event, changes the application's state, sets a
 * request flag or drops it. Pointer positions go through ToScreen first. The request flags are
 * cleared when taken, so several events between two reads count as one request.
 */
#include "Render/Window.h"

#include <SDL.h>

#include <utility>

#include "Base/ScreenVersion.h"
#include "Core/Application.h"
#include "Core/Screen.h"
#include "Input/KeyCode.h"
#include "Render/RenderDevice.h"

namespace Engine {
namespace {

// Both failures in Open share this code; the message tells them apart.
enum class WindowError { SdlFailed = 1 };

KeyCode KeyOf(SDL_Keycode key) {
    // Relies on the engine's letters, digits and function keys being numbered consecutively in
    // SDL's order: SDLK_c is A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F10)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        default:
            // Handle drops these keys, so a new key needs a case here before the engine sees it.
            return KeyCode::None;
    }
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const std::string& title, int width, int height) {
    // Counted by SDL: each window holds the video subsystem once and lets go of it when closed.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Error::From(WindowError::SdlFailed, std::string("no display for a window: ") + SDL_GetError());
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Window> window(new Window());
    // Set before the window is created: if that fails, returning destroys the object, and its
    // destructor then releases the subsystem.
    window->_videoStarted = true;
    window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window)
        return Error::From(WindowError::SdlFailed, std::string("opening the window: ") + SDL_GetError());
    // Pumping collects new events from the system, since peeking looks only at SDL's queue.
    // Peeking removes nothing, so PumpEvents still receives them all.
    Application::SetInputPending([] {
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    });
    window->_width = width;
    window->_height = height;
    // Typed characters arrive as SDL_TEXTINPUT events, separately from the key events, while text
    // input is on.
    SDL_StartTextInput();
    // The desktop's clipboard while the window is open.
    Application::SetClipboardBackend(
        [] {
            // SDL hands over memory that must be freed with SDL_free, so the text is copied first.
            // A null result becomes an empty text.
            char* text = SDL_GetClipboardText();
            std::string copy = text ? text : "";
            SDL_free(text);
            return copy;
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    return window;
}

Window::~Window() {
    // The hooks are installed only once a window exists, so a failed Open leaves them alone here.
    if (_window) {
        Application::SetInputPending({});
        Application::SetClipboardBackend({}, {});
        SDL_StopTextInput();
        SDL_DestroyWindow(_window);
    }
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::TakePresentRequest() {
    return std::exchange(_presentRequested, false);
}

bool Window::TakeScreenshotRequest() {
    return std::exchange(_screenshotRequested, false);
}

// Converts window units to output pixels, takes off the letterbox offset, scales to the screen
// size and flips y. With 800 units over 1600 pixels, a box at x = 200 that is 1200 wide and a
// screen 1920 wide, x = 400 becomes 800, then 600, then 960. Points on the bars are not clamped
// and land outside the screen range.
Vector2 Window::ToScreen(float windowX, float windowY) const {
    int ww = _width, wh = _height;
    if (_window) SDL_GetWindowSize(_window, &ww, &wh);
    // The letterbox is in output pixels, which differ from window units on high-DPI screens.
    PixelRect box{0, 0, ww, wh};
    float pixelsPerUnit = 1.0f;
    if (_device) {
        box = _device->LetterboxRect();
        int ow = ww, oh = wh;
        _device->OutputSize(ow, oh);
        // The ratio of the widths serves both axes.
        if (ww > 0) pixelsPerUnit = static_cast<float>(ow) / static_cast<float>(ww);
    }
    // Without a usable box the scaling would divide by zero, so only y is flipped.
    if (box.width <= 0 || box.height <= 0) return {windowX, static_cast<float>(Screen::Height()) - windowY};
    const float px = windowX * pixelsPerUnit - static_cast<float>(box.x);
    const float py = windowY * pixelsPerUnit - static_cast<float>(box.y);
    const float sx = px * static_cast<float>(Screen::Width()) / static_cast<float>(box.width);
    const float sy = py * static_cast<float>(Screen::Height()) / static_cast<float>(box.height);
    return {sx, static_cast<float>(Screen::Height()) - sy};
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

// Cases that break hand `input` to the queue at the end; cases that return have dealt with the
// event or ignore it.
void Window::Handle(const SDL_Event& event) {
    InputEvent input;
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            return;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches; presses of that kind are skipped.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
            _mouseDown = true;
            input.kind = InputEvent::Kind::TouchDown;
            input.position = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without an accepted press before it is dropped, so TouchUp is not sent
            // without an earlier TouchDown.
            if (event.button.button != SDL_BUTTON_LEFT || !_mouseDown) return;
            _mouseDown = false;
            input.kind = InputEvent::Kind::TouchUp;
            input.position = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            input.position = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // The same motion is a drag while the button is held and a hover otherwise.
            input.kind = _mouseDown ? InputEvent::Kind::TouchMove : InputEvent::Kind::MouseMove;
            break;
        case SDL_MOUSEWHEEL:
            input.kind = InputEvent::Kind::MouseScroll;
            // For scrolling, position carries the wheel's movement, not a place, so it skips
            // ToScreen.
            input.position = {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Taken out before the key lookup, so F12 never reaches the engine's input; holding it
            // asks for one screenshot only.
            if (event.key.keysym.sym == SDLK_F12) {
                if (event.type == SDL_KEYDOWN && !event.key.repeat) _screenshotRequested = true;
                return;
            }
            // A held key gives one KeyDown, however long it is held.
            if (event.key.repeat) return;
            const KeyCode key = KeyOf(event.key.keysym.sym);
            if (key == KeyCode::None) return;
            input.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            input.key = key;
            break;
        }
        case SDL_TEXTINPUT:
            input.kind = InputEvent::Kind::Text;
            input.text = event.text.text;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag pairs the calls: repeated minimise events pause once.
                    if (!_minimised) Application::SetPaused(true);
                    _minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // SDL also reports a restore when a maximised window returns to normal size;
                    // without a minimise before it, the pause state is left alone.
                    if (_minimised) Application::SetPaused(false);
                    _minimised = false;
                    _presentRequested = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    _presentRequested = true;
                    break;
                default:
                    break;
            }
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The kept frame is gone: the next one is drawn whole.
            if (_device) _device->ForgetFrame();
            ScreenVersion::Bump();
            return;
        default:
            return;  // composition (SDL_TEXTEDITING) among others
    }
    Input::QueueEvent(std::move(input));
}

}  // namespace Engine
