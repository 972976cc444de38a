#pragma once

#include "Math/Rect.h"

namespace Engine {

// The drawing surface in pixels. Headless runs use the game's reference size unless set.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1136;
    static constexpr int DEFAULT_HEIGHT = 640;

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // Also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    [[nodiscard]] static float Dpi();
    static void SetDpi(float dpi);
    // The part of the screen clear of notches, in pixels.
    [[nodiscard]] static Rect SafeArea();
    static void SetSafeArea(Rect area);
    // Back to 1136 x 640; for tests.
    static void Reset();
};

}  // namespace Engine
