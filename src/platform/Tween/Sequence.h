#pragma once

#include "Tween/Tween.h"

namespace Platform::Tween {

// A tween made of tweens, intervals and callbacks placed on one timeline. Its parts can only be
// added before it starts (its first step); a tween added to it leaves the running list and is
// driven by the sequence from then on (its delay counts as part of its time; a part looping
// without end is made to run once). A sequence runs linearly unless eased.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the start of the last part added (tween, interval or callback).
    Sequence& Join(Tween tween);
    // At `position` seconds from the start.
    Sequence& Insert(float position, Tween tween);
    // At the start, moving everything else later by its time.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Callbacks run when the timeline passes their position going forward.
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float position, TweenCallback callback);

private:
    friend class Tweens;
    Sequence(std::uint32_t index, std::uint32_t generation) : Tween(index, generation) {}
};

}  // namespace Platform::Tween
