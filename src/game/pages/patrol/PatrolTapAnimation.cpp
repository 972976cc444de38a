/*
 * Starts an endless scale tween that jumps back to its starting size on each loop instead of
 * easing back.
 */
#include "pages/patrol/PatrolTapAnimation.h"

#include "Core/GameObject.h"
#include "Tween/Shortcuts.h"

namespace Page::Patrol {

void PatrolTapAnimation::Start() {
    Platform::Tween::Scale(GetTransform(), PULSE_SCALE, PULSE_TIME)
        .SetLoops(-1, Platform::Tween::LoopType::Restart);
}

}  // namespace Page::Patrol
