#pragma once

#include <memory>
#include <string>

namespace Engine {

class Texture2D;

// The drawn screen for the game. Without a renderer attached both give a black picture of the
// screen size (and the engine logs a warning once).
class ScreenCapture {
public:
    // The screen as drawn this frame (drawn now if the frame loop has not yet), RGB24.
    [[nodiscard]] static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // The same written as a PNG file (parent folders created). False when it cannot be written.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace Engine
