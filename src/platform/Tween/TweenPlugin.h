#pragma once

namespace Platform::Tween {

// The value side of a tween: what it reads when it starts and writes as it runs. The timing,
// easing and loops live in the tween; a plugin only maps eased progress to its value.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // At the tween's start (after its delay): read the start value; with `relative` the end given
    // is an offset from it.
    virtual void Startup(bool relative) = 0;
    // From(): the current value becomes the end, the given end (an offset when `relative`) the
    // start, and the start is written at once.
    virtual void MakeFrom(bool relative) = 0;
    // Writes the value at eased progress `progress` (0 start, 1 end; eases may leave 0..1), with
    // `increments` whole start-to-end changes added (incremental loops).
    virtual void Apply(float progress, int increments) = 0;
};

}  // namespace Platform::Tween
