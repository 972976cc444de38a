#pragma once

#include "Core/Object.h"
#include "scene/ScreenFitting.h"

namespace Page::Rehearsal {

// Covers the screen like every background, then keeps the picture anchored to the right edge, so
// the door entering from the left has room on any screen width.
class RehearsalDetailBackgroundAutoScaler
    : public Engine::Copyable<RehearsalDetailBackgroundAutoScaler, Other::BackgroundAutoScaler> {
public:
    bool _isFirstFrame = true;

protected:
    void Update() override;
};

}  // namespace Page::Rehearsal
