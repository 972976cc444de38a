#pragma once

#include "Math/Rect.h"

namespace Engine {

// The drawing surface in pixels. Headless runs use the game's reference size unless set.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1136;
    static constexpr int DEFAULT_HEIGHT = 640;

    [[nodiscard]] static int width() { return _width; }
    [[nodiscard]] static int height() { return _height; }
    // Also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    [[nodiscard]] static float dpi() { return _dpi; }
    static void SetDpi(float dpi) { _dpi = dpi; }
    // The part of the screen clear of notches, in pixels.
    [[nodiscard]] static Rect safeArea() { return _safeArea; }
    static void SetSafeArea(Rect area) { _safeArea = area; }
    // Back to 1136 x 640; for tests.
    static void Reset();

private:
    static inline int _width = DEFAULT_WIDTH;
    static inline int _height = DEFAULT_HEIGHT;
    static inline float _dpi = 320.0f;
    static inline Rect _safeArea{0.0f, 0.0f, static_cast<float>(DEFAULT_WIDTH),
                                 static_cast<float>(DEFAULT_HEIGHT)};
};

}  // namespace Engine
