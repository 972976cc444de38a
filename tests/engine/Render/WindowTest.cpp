/*
 * Drives a real SDL window on the dummy video driver and checks both directions of traffic: SDL
 * events pushed into the queue come out as engine input, UI clicks, focus callbacks and a quit
 * request, and drawn frames come out as pixels. The fixture attaches the render system to a 160 by
 * 100 window for each test and detaches it afterwards, and tests reach that window through
 * RenderSystem. Input needs a Step to drain the queue before the Step that sees it. The last test
 * compares the window's surface with the device's own readback after small changes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Core/Application.h"
#include "Input/Input.h"
#include "Render/RenderDevice.h"
#include "Render/Window.h"
#include "RenderTestSupport.h"
#include "UI/NativeOverlay.h"

using namespace Engine;
using namespace RenderTest;

namespace {

// The window on SDL's dummy video driver: no display needed, events come from SDL_PushEvent.
// The window drains SDL's queue at the end of a frame, so what is pushed shows in the frame after
// the next Step: StepEvents() is that pair.
class WindowInput : public UITest::Fixture {
protected:
    // SDL picks its video driver when video starts, so the variable must be set before Attach; the
    // 1 overwrites a value already in the environment. A failed ASSERT here skips the test body,
    // but TearDown still runs.
    void SetUp() override {
        UITest::Fixture::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        RenderOptions options;
        options.target = RenderOptions::Target::Window;
        options.width = 160;
        options.height = 100;
        options.windowTitle = "test";
        auto attached = RenderSystem::Attach(options);
        ASSERT_TRUE(attached) << attached.GetError().message;
    }
    // Reverse order of SetUp: the render system lets go of its window while SDL video is still up,
    // and the base fixture goes last.
    void TearDown() override {
        RenderSystem::Detach();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        UITest::Fixture::TearDown();
    }
    // Coordinates are window pixels with y running down. The event carries the open window's ID,
    // so a window must be attached before this is called. SDL_PushEvent copies the event, so a
    // local is enough.
    static void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(RenderSystem::OpenWindow()->Sdl());
        SDL_PushEvent(&e);
    }
    static void StepEvents() { Step(2); }
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
};

// Logs focus and pause callbacks into one list, so a test can check their order relative to each
// other and not just that each arrived.
class FocusProbe : public Copyable<FocusProbe, Behaviour> {
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

// The window is 100 high, so window y 20 is screen y 100 - 20 = 80. Press and release are pushed
// with a Step between them, which puts them in different frames, and the release lands one pixel
// off in x and y yet must still count as a click.
TEST_F(WindowInput, MouseDownAndUpOverAButtonClickIt) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("canvas");
    Step();
    // Screen (30, 80) is window (30, 20): window y runs down.
    MakeTarget(canvas->GetTransform(), "button", {30, 80}, {40, 20});
    MakeTarget(canvas->GetTransform(), "other", {120, 20}, {40, 20});
    Step();
    PushButton(SDL_MOUSEBUTTONDOWN, 30, 20);
    Step();
    PushButton(SDL_MOUSEBUTTONUP, 31, 21);
    // The first Step still handles the press and drains the release; the second one handles the
    // release and raises the click.
    Step(2);
    auto journal = UITest::Take();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "button.down"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "button.click"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "other.click"), journal.end());
}

TEST_F(WindowInput, KeysTextFocusAndCloseReachTheEngine) {
    auto* probe = GameObject::Create("probe")->AddComponent<FocusProbe>();
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    StepEvents();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Key up, committed text and unfinished composition go into the queue together and are seen in
    // the same frame. Only the committed text may reach InputString, so "か" must not show up
    // there.
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "あ");
    SDL_PushEvent(&text);
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::snprintf(editing.edit.text, sizeof editing.edit.text, "%s", "か");
    SDL_PushEvent(&editing);
    StepEvents();
    EXPECT_EQ(Input::InputString(), "あ");
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // Losing focus gives "blur", minimizing "pause", restoring "resume" and regaining focus
    // "focus". One Step is enough, unlike for keys: the callbacks run as the queue is drained, not
    // in the frame after. The exact comparison also fails if an earlier Step had called the probe.
    for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                       SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    Step();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    // Checked before the event as well, so that the true below can only come from SDL_QUIT.
    EXPECT_FALSE(Application::IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Step();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WindowInput, TheClipboardIsTheDesktopsWhileTheWindowIsOpen) {
    Application::SetClipboard("招待コード ABC");
    // SDL hands out an allocated copy that the caller must release with SDL_free.
    char* desktop = SDL_GetClipboardText();
    EXPECT_STREQ(desktop, "招待コード ABC");
    SDL_free(desktop);
    SDL_SetClipboardText("from the desktop");
    EXPECT_EQ(Application::Clipboard(), "from the desktop");
}

TEST_F(WindowInput, WindowFrameDrawsLikeHeadless) {
    auto* canvas = MakeCanvas("canvas");
    Canvas::ForceUpdateCanvases();
    MakeRect(canvas->GetTransform(), "red", {20, 15}, {40, 30})
        ->AddComponent<Image>()
        ->SetColor(Color::red());
    Step();
    EXPECT_TRUE(Near(Pixel(10, 10), RED));
    EXPECT_TRUE(Near(Pixel(100, 50), BLACK));
    // A native view over its margins, as in a headless frame.
    NativeOverlay view;
    NativeOverlayView shown;
    shown.visible = true;
    // The view begins 80 pixels from the left: x = 10 keeps showing the red canvas image, while x
    // = 100 is covered by the blue background.
    shown.left = 80;
    shown.background = Color::blue();
    view.Set(shown);
    Step();
    EXPECT_TRUE(Near(Pixel(10, 10), RED));
    EXPECT_TRUE(Near(Pixel(100, 50), BLUE));
}

// The window's own pixels (its surface on the dummy driver) beside the frame, bottom row first.
std::vector<Color32> WindowPixels() {
    // With no surface the result is empty, which cannot equal a 160 by 100 frame, so the
    // comparison fails instead of crashing.
    SDL_Surface* shown = SDL_GetWindowSurface(RenderSystem::OpenWindow()->Sdl());
    std::vector<Color32> out;
    if (!shown) return out;
    // Surface rows are stored top first, so they are walked backwards to match the bottom-first
    // order.
    for (int y = shown->h - 1; y >= 0; --y)
        for (int x = 0; x < shown->w; ++x) {
            Uint32 p = 0;
            // Rows are found by pitch, which may be larger than width times 4. The copy assumes 4
            // bytes per pixel and avoids an unaligned read.
            std::memcpy(&p, static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4, 4);
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(p, shown->format, &r, &g, &b);
            // Alpha is fixed at 255, so a comparison holds only where the frame itself reads back
            // opaque.
            out.push_back({r, g, b, 255});
        }
    return out;
}

// Without a GPU the window shows the frame through its surface: a small change copies only its
// part out, a frame without changes copies nothing, and the window always equals the frame.
TEST_F(WindowInput, AChangedFramePresentsOnlyWhatChanged) {
    auto* device = RenderSystem::Device();
    // Fatal, because the pixel counts below are about the surface path.
    ASSERT_TRUE(device->PresentsThroughSurface());
    auto* canvas = MakeCanvas("canvas");
    Canvas::ForceUpdateCanvases();
    auto* left = MakeRect(canvas->GetTransform(), "left", {30, 50}, {40, 60})->AddComponent<Image>();
    left->SetColor(Color::red());
    auto* right = MakeRect(canvas->GetTransform(), "right", {120, 50}, {20, 20})->AddComponent<Image>();
    right->SetColor(Color::green());
    Step(2);
    auto frame = [&] {
        std::vector<Color32> out;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
        // returning a vector does not allow.
        EXPECT_TRUE(device->ReadPixels(0, 0, 160, 100, out));
        return out;
    };
    EXPECT_TRUE(WindowPixels() == frame());

    // Each bound leaves some room around the shape: the 20 by 20 square may cost up to 24 * 24 =
    // 576 pixels, far below the 16000 of the whole window.
    const struct {
        const char* what;
        std::function<void()> change;
        std::int64_t mostPixels;
    } cases[] = {
        {"a small square changes colour", [&] { right->SetColor(Color::blue()); }, 24 * 24},
        {"a square moves",
         [&] {
             right->GetRectTransform()->SetAnchoredPosition({-30, 10});
         },
         70 * 40},
        {"the big one hides", [&] { left->GetGameObject()->SetActive(false); }, 44 * 64},
    };
    // The cases build on each other: the square is already blue when it moves, and has moved when
    // the big one hides. The upper bound catches copying too much, the pixel comparison catches
    // copying too little.
    for (const auto& c : cases) {
        c.change();
        Step();
        EXPECT_GT(device->LastPresentedPixels(), 0) << c.what;
        EXPECT_LE(device->LastPresentedPixels(), c.mostPixels) << c.what;
        EXPECT_TRUE(WindowPixels() == frame()) << c.what;
    }

    // Shown again by the desktop: the whole window.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(RenderSystem::OpenWindow()->Sdl());
    SDL_PushEvent(&exposed);
    // Nothing in the scene changed, so the full 16000 pixels in the second Step come from the
    // expose event alone.
    StepEvents();
    EXPECT_EQ(device->LastPresentedPixels(), 160 * 100);
    EXPECT_TRUE(WindowPixels() == frame());
}

}  // namespace
