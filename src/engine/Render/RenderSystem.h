#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Base/Result.h"
#include "Render/RenderDevice.h"

namespace Engine {

class TextRenderer;
class Window;

struct RenderOptions {
    enum class Target { Headless = 0, Window = 1 };
    Target target = Target::Headless;
    // The screen (design) size; 0 keeps Screen's current size.
    int width = 0;
    int height = 0;
    std::string windowTitle;
    // Empty: found at run time (TextRenderer::FindFontFile).
    std::string fontFile;
    // Screenshots: every N frames (0: never), at the listed frame numbers, into this folder
    // (empty: <data root>/screenshots). Files are named "frame-<frame number>.png".
    std::uint64_t screenshotEvery = 0;
    std::set<std::uint64_t> screenshotAt;
    std::string screenshotDir;
};

// Drawing attached to the frame loop: while attached, the screen is drawn as the last step of
// every frame in which something drawn changed (ScreenVersion moved), after the end-of-frame
// waits and the destroy flush, and only where it changed; a frame without changes is neither
// drawn nor presented. Texture2D::ReadPixels and
// ScreenCapture read what was drawn, Camera::Render draws into render textures, and text is laid
// out with the font's own advances. Nothing of this runs while detached.
class RenderSystem {
public:
    static Status Attach(RenderOptions options);
    static void Detach();
    [[nodiscard]] static bool IsAttached();

    // Draws the current state now when something changed since the last drawn frame (also done
    // by the frame loop).
    static void RenderNow();
    // Draws the whole screen again whatever changed.
    static void RedrawAll();
    // Frames in which pixels were drawn again, and the area drawn in the last of them.
    [[nodiscard]] static std::uint64_t DrawnFrames();
    [[nodiscard]] static PixelRect LastDrawnArea();
    // Frames looked at because ScreenVersion moved (drawn or found unchanged).
    [[nodiscard]] static std::uint64_t WalkedFrames();
    // The frame number (Time::frameCount) drawn last; 0 before the first.
    [[nodiscard]] static std::uint64_t LastRenderedFrame();
    // Writes the last drawn frame as PNG; draws first if this frame has not been drawn yet.
    static Status SaveScreenshot(const std::string& path);
    // The path a screenshot of `frame` gets with the current options.
    [[nodiscard]] static std::string ScreenshotPath(std::uint64_t frame);

    // Uploads `texture` for drawing now rather than in the frame that first draws it (a page
    // preparing the pictures of its next screen); nothing while detached.
    static void Upload(const std::shared_ptr<Texture2D>& texture);

    // For tests and benchmarks; null while detached.
    [[nodiscard]] static RenderDevice* Device();
    [[nodiscard]] static TextRenderer* Text();
    [[nodiscard]] static Window* OpenWindow();
};

}  // namespace Engine
