/*
 * Takes pictures of the screen, as a texture in memory or through the render system as a saved
 * file. Both paths unbind the active render texture for the read and bind it again afterwards, so
 * the caller's target stays as it was.
 */
#include "Render/ScreenCapture.h"

#include "Assets/Texture2D.h"
#include "Core/Screen.h"
#include "Render/RenderSystem.h"
#include "UI/RenderTexture.h"

namespace Engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    auto texture =
        std::make_shared<Texture2D>(Screen::Width(), Screen::Height(), TextureFormat::RGB24, false);
    // The screen, even while a render texture is active.
    RenderTexture* active = RenderTexture::Active();
    RenderTexture::SetActive(nullptr);
    texture->ReadPixels(Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                        0, 0);
    // Put back before Apply, since the pixels have already been read by now.
    RenderTexture::SetActive(active);
    texture->Apply();
    return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    RenderTexture* active = RenderTexture::Active();
    RenderTexture::SetActive(nullptr);
    // The result is held in a flag so the target is restored on failure too.
    const bool ok = static_cast<bool>(RenderSystem::SaveScreenshot(path));
    RenderTexture::SetActive(active);
    return ok;
}

}  // namespace Engine
