/*
 * Picks the next speed from the one stored in InGameState, writes it there and to the tweens, then
 * redraws the label from the stored value.
 */
#include "pages/practice/FastForwardButton.h"

#include <cmath>

#include "Tween/Tweens.h"
#include "UI/Text.h"
#include "pages/practice/InGameState.h"

namespace {

// Compares with a tolerance, as exact float equality is fragile.
bool Same(float a, float b) {
    return std::fabs(a - b) < 0.001f;
}

}  // namespace

void FastForwardButton::ToggleTimeScale() {
    auto& state = InGameState::instance();
    const float s = state.timescale;
    // Remains for 2.0 and for unlisted speeds.
    float next = defaultTimeScale;
    if (Same(s, defaultTimeScale))
        next = 1.6f;
    else if (Same(s, 1.6f))
        next = 2.0f;
    state.SetTimeScale(next);
    Platform::Tween::Tweens::SetTimeScale(next);
    Refresh();
}

void FastForwardButton::Refresh() {
    auto* label = _label.Get();
    if (!label) return;
    const float s = InGameState::instance().timescale;
    label->SetText(Same(s, 2.0f) ? "×2.0" : Same(s, 1.6f) ? "×1.6" : "×1.3");
}
