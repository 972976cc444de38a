#pragma once

#include <string>
#include <vector>

#include "Math/Color.h"

namespace Engine {

// One strip of text in a native view, stacked from the view's top: its lines (line feeds kept)
// wrap at the view's width; the strip is filled with `background` unless that is transparent.
struct NativeOverlayBlock {
    std::string text;
    int fontSize = 18;  // screen pixels
    Color color = Color::black();
    Color background{0, 0, 0, 0};
    bool bold = false;
    int padding = 8;  // screen pixels around the text
};

// What a native view shows, placed like a phone places a native view over the game's surface:
// by margins in whole screen pixels from the screen's edges.
struct NativeOverlayView {
    bool visible = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    Color background{0, 0, 0, 0};
    std::vector<NativeOverlayBlock> blocks;
    // 0: no bar; up to 1: the share of a load done, drawn as a bar along the view's top edge.
    float progress = 0.0f;
};

// A platform view (a web view) drawn above every canvas, as native views sit above the game's
// surface. The owner describes what it shows; while a renderer is attached the visible views are
// drawn last of each screen, in the order they were made, clipped to their rectangles. Removed
// when the handle goes.
class NativeOverlay {
public:
    NativeOverlay();
    ~NativeOverlay();
    NativeOverlay(NativeOverlay&& other) noexcept;
    NativeOverlay& operator=(NativeOverlay&& other) noexcept;
    NativeOverlay(const NativeOverlay&) = delete;
    NativeOverlay& operator=(const NativeOverlay&) = delete;

    void Set(NativeOverlayView view);
    [[nodiscard]] const NativeOverlayView& View() const;

    // The views to draw, in the order they were made; valid until an overlay changes.
    [[nodiscard]] static std::vector<const NativeOverlayView*> Visible();

private:
    int _id = 0;
};

}  // namespace Engine
