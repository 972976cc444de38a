/*
 * Keeps one renderer (a device, an optional window, a text renderer and a scene drawer) in a
 * single shared state that exists from a successful Attach until Detach. Attach builds the parts,
 * then plugs callbacks for text measuring, pixel reading, texture upload and camera rendering into
 * other classes and adds a hook to the frame loop. In each frame that hook draws if the screen
 * version moved, saves a due screenshot, presents, and pumps window events. An empty state means
 * detached, and the functions that need a renderer test for it first.
 */
#include "Render/RenderSystem.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Assets/Texture2D.h"
#include "Base/Debug.h"
#include "Base/ScreenVersion.h"
#include "Core/Application.h"
#include "Core/Screen.h"
#include "Render/RenderDevice.h"
#include "Render/SceneDrawer.h"
#include "Render/TextRenderer.h"
#include "Render/Window.h"
#include "Time/Time.h"
#include "UI/Camera.h"
#include "UI/RenderTexture.h"
#include "UI/TextGenerator.h"

namespace Engine {
namespace {

enum class RenderError { AlreadyAttached = 1, DeviceFailed = 2, FontMissing = 3, WriteFailed = 4 };

// Member order matters: members are destroyed in reverse, so when Attach fails halfway the drawer,
// text and device still go before the window, as in Detach.
struct State {
    RenderOptions options;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<SceneDrawer> drawer;
    // Frame in which Draw last ran, even if it found nothing to draw.
    std::uint64_t lastFrame = 0;
    // Forces the first Draw to walk the scene even if the version still equals the initial 0.
    bool drawnOnce = false;
    int renderHook = 0;
    std::uint64_t version = 0;  // ScreenVersion of the last frame looked at
    std::uint64_t drawnFrames = 0;
    std::uint64_t walkedFrames = 0;
    PixelRect lastArea;
};

// Returned by reference so that Attach can fill the holder and Detach can empty it.
std::unique_ptr<State>& S() {
    static std::unique_ptr<State> state;
    return state;
}

bool ReadScreen(int x, int y, int w, int h, std::vector<Color32>& out) {
    auto& s = S();
    if (!s) return false;
    if (RenderTexture* active = RenderTexture::Active()) {
        // Starts as opaque black, which is what pixels outside the render texture keep. Reading 3
        // columns from x = -1 gives one black column, then the texture's columns 0 and 1.
        out.assign(static_cast<std::size_t>(w) * h, Color32{0, 0, 0, 255});
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const int sx = x + col, sy = y + row;
                if (sx < 0 || sy < 0 || sx >= active->Width() || sy >= active->Height()) continue;
                out[static_cast<std::size_t>(row) * w + col] =
                    active->Pixels()[static_cast<std::size_t>(sy) * active->Width() + sx];
            }
        return true;
    }
    // The first read in a frame brings the picture up to date; Draw then records the frame number,
    // so later reads in the same frame reuse that picture.
    if (!s->drawnOnce || s->lastFrame != Time::FrameCount()) RenderSystem::RenderNow();
    if (!s->device->ReadPixels(x, y, w, h, out)) return false;
    for (auto& p : out)
        p.a = 255;  // the screen has no alpha
    return true;
}

// With a target texture the camera is drawn offscreen and the pixels are copied back into the
// texture; without one it is drawn directly, with no offscreen pass.
void RenderCameraToTexture(Camera& camera) {
    auto& s = S();
    auto target = camera.targetTexture;
    if (!s || !target) {
        if (s) s->drawer->DrawCamera(camera);
        return;
    }
    if (!s->device->BeginOffscreen(target->Width(), target->Height())) {
        Debug::LogWarning("Camera::Render: cannot draw into a " + std::to_string(target->Width()) + "x" +
                          std::to_string(target->Height()) + " render texture");
        return;
    }
    s->drawer->DrawCamera(camera);
    std::vector<Color32> pixels;
    // If reading fails the texture keeps its old pixels. EndOffscreen follows either way, to close
    // the pass opened above.
    if (s->device->ReadPixels(0, 0, target->Width(), target->Height(), pixels))
        target->Pixels() = std::move(pixels);
    s->device->EndOffscreen();
}

// Looks at the scene when it changed; true when pixels were drawn.
bool Draw(bool full) {
    auto& s = S();
    // Read before the walk, so that a change made while drawing leaves a newer version behind and
    // is picked up by the next Draw.
    const std::uint64_t version = ScreenVersion::Value();
    // Set before the early return: an unchanged frame counts as handled, and ReadScreen does not
    // ask for it again.
    s->lastFrame = Time::FrameCount();
    if (!full && s->drawnOnce && version == s->version) return false;
    s->version = version;
    s->drawnOnce = true;
    ++s->walkedFrames;
    s->text->NextFrame();
    s->device->NextFrame();
    // The device must hear which text textures were freed before the scene is walked and text is
    // drawn again.
    for (SDL_Texture* freed : s->text->TakeFreedTextures())
        s->device->NoteTextureChanged(freed);
    s->device->BeginFrame();
    s->drawer->DrawScreen();
    const auto result = s->device->EndFrame(full);
    // The version moved but no pixels did: walkedFrames has grown and drawnFrames has not, and the
    // last area stays as it was.
    if (!result.drawn) return false;
    ++s->drawnFrames;
    s->lastArea = result.area;
    return true;
}

void OnRender() {
    auto& s = S();
    if (!s) return;
    const bool drawn = Draw(false);
    const std::uint64_t frame = Time::FrameCount();
    // With screenshotEvery = 30 this hits frames 0, 30, 60 and so on; the test for 0 also keeps
    // the modulo from dividing by zero.
    bool shoot = s->options.screenshotAt.contains(frame) ||
                 (s->options.screenshotEvery > 0 && frame % s->options.screenshotEvery == 0);
    if (s->window && s->window->TakeScreenshotRequest()) shoot = true;
    if (shoot) {
        const std::string path = RenderSystem::ScreenshotPath(frame);
        if (auto saved = RenderSystem::SaveScreenshot(path); !saved)
            Debug::LogWarning("screenshot: " + saved.GetError().message);
        else
            Debug::Log("screenshot " + path);
    }
    // The desktop asks for the whole window again after it showed it (exposed, resized).
    const bool asked = s->window && s->window->TakePresentRequest();
    // Presenting the whole window covers the changed part too, so one call is enough. With neither
    // a request nor new pixels nothing is presented.
    if (asked)
        s->device->Present(RenderDevice::PresentScope::Whole);
    else if (drawn)
        s->device->Present(RenderDevice::PresentScope::Changed);
    // Events that arrived during this frame belong to the next one.
    if (s->window) s->window->PumpEvents();
}

}  // namespace

// Everything is built in a local state and published at the end, so a failed step returns with S()
// still empty and no callback installed.
Status RenderSystem::Attach(RenderOptions options) {
    auto& s = S();
    if (s) return Error::From(RenderError::AlreadyAttached, "a renderer is already attached");
    // Both sizes must be positive to count: 800 by 0 keeps Screen's current size for both. The
    // options then take the size really in use.
    if (options.width > 0 && options.height > 0) Screen::SetResolution(options.width, options.height);
    options.width = Screen::Width();
    options.height = Screen::Height();
    auto state = std::make_unique<State>();
    if (options.target == RenderOptions::Target::Window) {
        auto window = Window::Open(options.windowTitle, options.width, options.height);
        if (!window) return Error::From(RenderError::DeviceFailed, window.GetError().message);
        state->window = std::move(window).Value();
        auto device = RenderDevice::CreateForWindow(state->window->Sdl(), options.width, options.height);
        if (!device) return Error::From(RenderError::DeviceFailed, device.GetError().message);
        state->device = std::move(device).Value();
        state->window->SetDevice(state->device.get());
    } else {
        auto device = RenderDevice::CreateHeadless(options.width, options.height);
        if (!device) return Error::From(RenderError::DeviceFailed, device.GetError().message);
        state->device = std::move(device).Value();
    }
    auto text = TextRenderer::Create(state->device->Sdl(), options.fontFile);
    if (!text) return Error::From(RenderError::FontMissing, text.GetError().message);
    state->text = std::move(text).Value();
    state->drawer = std::make_unique<SceneDrawer>(*state->device, state->text.get());
    state->options = std::move(options);

    // The callback below holds this bare pointer, so Detach has to clear the measure before it
    // frees the text renderer.
    TextRenderer* textRenderer = state->text.get();
    TextGenerator::SetMeasure([textRenderer](char32_t cp, int fontSize, FontStyle style) {
        // Advances depend on weight alone: italic is measured like normal, bold italic like bold.
        const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        return textRenderer->Advance(cp, fontSize, bold);
    });
    Texture2D::SetReadSource(ReadScreen);
    Texture2D::SetUploader(&RenderSystem::Upload);
    Camera::SetRenderHook(RenderCameraToTexture);
    state->renderHook = Application::AddFrameHook(FramePhase::Render, OnRender);
    s = std::move(state);
    return Success();
}

void RenderSystem::Detach() {
    auto& s = S();
    if (!s) return;
    // The hook and callbacks go first, since they reach into the parts released below.
    Application::RemoveFrameHook(s->renderHook);
    TextGenerator::SetMeasure({});
    Texture2D::SetReadSource({});
    Texture2D::SetUploader({});
    Camera::SetRenderHook({});
    // Textures and fonts belong to the renderer: release them before it, and the window last.
    s->drawer.reset();
    s->text.reset();
    s->device.reset();
    s->window.reset();
    s.reset();
}

bool RenderSystem::IsAttached() {
    return S() != nullptr;
}

void RenderSystem::RenderNow() {
    if (S()) Draw(false);
}

void RenderSystem::RedrawAll() {
    if (S()) Draw(true);
}

// The counters live in the state, so they start from 0 again after each Attach.
std::uint64_t RenderSystem::DrawnFrames() {
    auto& s = S();
    return s ? s->drawnFrames : 0;
}

std::uint64_t RenderSystem::WalkedFrames() {
    auto& s = S();
    return s ? s->walkedFrames : 0;
}

PixelRect RenderSystem::LastDrawnArea() {
    auto& s = S();
    return s ? s->lastArea : PixelRect{};
}

std::uint64_t RenderSystem::LastRenderedFrame() {
    auto& s = S();
    return s ? s->lastFrame : 0;
}

// Also works while detached, with the default folder. Frame 42 becomes "frame-000042.png"; longer
// numbers are written in full, and even 20 digits fit the buffer.
std::string RenderSystem::ScreenshotPath(std::uint64_t frame) {
    auto& s = S();
    std::string dir = s ? s->options.screenshotDir : std::string();
    if (dir.empty()) dir = Application::DataRoot() + "/screenshots";
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
    return dir + "/" + name;
}

Status RenderSystem::SaveScreenshot(const std::string& path) {
    Texture2D shot(Screen::Width(), Screen::Height(), TextureFormat::RGB24, false);
    shot.ReadPixels(Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, 0,
                    0);
    const auto png = shot.EncodeToPNG();
    if (png.empty()) return Error::From(RenderError::WriteFailed, "the screen could not be encoded as PNG");
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A plain file name has no parent folder to create. An error here is not reported by itself:
    // opening the file then fails.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened leaves the stream failed, so this one test covers opening
    // and writing.
    if (!out) return Error::From(RenderError::WriteFailed, "cannot write " + path);
    return Success();
}

// TextureFor is called for its effect of preparing the texture; the result is not needed.
void RenderSystem::Upload(const std::shared_ptr<Texture2D>& texture) {
    if (auto* device = Device()) device->TextureFor(texture);
}

RenderDevice* RenderSystem::Device() {
    auto& s = S();
    return s ? s->device.get() : nullptr;
}

TextRenderer* RenderSystem::Text() {
    auto& s = S();
    return s ? s->text.get() : nullptr;
}

// Also null for a headless renderer, which has no window.
Window* RenderSystem::OpenWindow() {
    auto& s = S();
    return s ? s->window.get() : nullptr;
}

}  // namespace Engine
