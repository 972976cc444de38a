/*
 * Keeps the surface size, dpi and safe area in one shared ScreenState; setting the size also
 * overwrites the safe area, so a custom safe area has to be set after the resolution.
 */
#include "Core/Screen.h"

#include "Base/ScreenVersion.h"

#include <algorithm>

#include "Base/ProcessState.h"

namespace Engine {
namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = 320.0f;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DEFAULT_WIDTH),
                  static_cast<float>(Screen::DEFAULT_HEIGHT)};
};

ScreenState& State() {
    return ProcessState<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
Rect Screen::SafeArea() {
    return State().safeArea;
}
void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

void Screen::SetResolution(int width, int height) {
    auto& s = State();
    // Each side is at least one pixel: SetResolution(0, 720) gives 1 x 720 and a safe area of that
    // size.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.safeArea = {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
    ScreenVersion::Bump();
}

void Screen::Reset() {
    SetResolution(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    // Set here because SetResolution leaves the dpi alone.
    State().dpi = 320.0f;
}

}  // namespace Engine
