#pragma once

#include <cstdint>

namespace Engine {

class RectTransform;
class UIBehaviour;

// Runs the layout controllers. A layout root is a rectangle with a controller whose parent has
// no enabled layout group. A rebuild computes sizes bottom-up and drives rectangles top-down,
// horizontal first, then vertical.
// The canvas update skips a root when nothing its passes read changed since a rebuild of it
// changed nothing: the tree's shape (children, activation, components), the rectangles' anchors,
// pivots, sizes and scales, and every layout component's settings (public fields included,
// compared by value). Within a rebuild a controller only moves and sizes its rectangles when
// something it reads changed since it last did. So a child can be moved by code or a tween
// between changes, as long as its size is left alone.
class LayoutRebuilder {
public:
    // Lays out the tree under `layoutRoot` now; every controller in it drives its rectangles.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // The root of `rect` is laid out in full at the next canvas update.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // True inside a forced rebuild: controllers drive their rectangles without comparing inputs.
    [[nodiscard]] static bool IsForcing();

    // For the canvas update.
    static void RebuildChanged();
    // Layout roots rebuilt by canvas updates so far.
    [[nodiscard]] static std::uint64_t RebuildCount();
    // For the controllers' OnEnable/OnDisable.
    static void Register(UIBehaviour* controller);
    static void Unregister(UIBehaviour* controller);
};

}  // namespace Engine

#include <cstdint>

namespace Engine::Detail {

// What a controller read when it last drove its rectangles, per axis. A copy starts afresh.
class LayoutInputs {
public:
    LayoutInputs() = default;
    LayoutInputs(const LayoutInputs&) {}
    LayoutInputs& operator=(const LayoutInputs&) {
        Invalidate();
        return *this;
    }
    // True when the controller must drive this axis now (forced, first time, or inputs changed).
    bool ShouldDrive(int axis, std::uint64_t inputs);
    void Invalidate() { _valid[0] = _valid[1] = false; }

private:
    std::uint64_t _last[2] = {0, 0};
    bool _valid[2] = {false, false};
};

}  // namespace Engine::Detail
