/*
 * Computes how full an experience gauge is and tweens a slider between two fills.
 */
#include "ui/cards/ExpGauge.h"

#include <utility>

#include "Tween/UIShortcuts.h"
#include "UI/Slider.h"

namespace Components::ExpGauge {

namespace {
constexpr float DURATION = 0.5f;
constexpr float DELAY = 0.2f;
}  // namespace

float Fraction(int experience, int levelExperience, int nextLevelExperience) {
    const int span = nextLevelExperience - levelExperience;
    if (span <= 0) return 1.0f;
    // With a level running from 100 to 300, 150 experience gives 50 / 200 = 0.25. The result is
    // not clamped, so experience outside the level leaves the range 0 to 1.
    return static_cast<float>(experience - levelExperience) / static_cast<float>(span);
}

void Animate(Engine::Slider* slider, float from, float to, std::function<void()> callback) {
    if (!slider) {
        if (callback) callback();
        return;
    }
    slider->SetValue(from);
    Platform::Tween::SliderValue(slider, to, DURATION).SetDelay(DELAY).OnComplete(std::move(callback));
}

}  // namespace Components::ExpGauge
