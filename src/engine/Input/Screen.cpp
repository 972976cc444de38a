/*
 * Sets the shared screen size and restores the defaults, dpi included.
 */
#include "Input/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::SetResolution(int width, int height) {
    // A zero or negative size becomes 1 pixel.
    _width = std::max(1, width);
    _height = std::max(1, height);
    _safeArea = {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
}

void Screen::Reset() {
    SetResolution(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    _dpi = 320.0f;
}

}  // namespace Engine
