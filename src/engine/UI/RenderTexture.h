#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Math/Color.h"

namespace Engine {

// An RGBA surface a camera draws into (filled by the renderer when one is attached).
class RenderTexture {
public:
    RenderTexture(int width, int height) : _width(width), _height(height) {
        _pixels.resize(static_cast<std::size_t>(width > 0 ? width : 0) *
                       static_cast<std::size_t>(height > 0 ? height : 0));
    }

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    // Rows bottom to top, RGBA.
    [[nodiscard]] std::vector<Color32>& Pixels() { return _pixels; }
    [[nodiscard]] const std::vector<Color32>& Pixels() const { return _pixels; }

    std::string name;

    // The render texture Texture2D::ReadPixels reads from while set; null: the screen.
    [[nodiscard]] static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

private:
    int _width;
    int _height;
    std::vector<Color32> _pixels;
};

}  // namespace Engine
