/*
 * Drives a slider and a glow object: Value sets the slider at once, while UpdateSyncroPoint
 * animates it and applies the glow when finished.
 */
#include "ui/ingame/SynchroGauge.h"

#include "Core/GameObject.h"
#include "Tween/UIShortcuts.h"
#include "UI/Slider.h"

void SynchroGauge::Start() {
    if (_effect) _effect->SetActive(false);
}

void SynchroGauge::Value(float value) {
    if (_slider) _slider->SetValue(value);
}

void SynchroGauge::UpdateSyncroPoint(float value, bool glow, std::function<void()> callback) {
    Engine::ObjectRef<SynchroGauge> self(this);
    auto done = [self, glow, callback = std::move(callback)] {
        // The gauge may be gone by then, but the callback still runs.
        if (auto* live = self.Get(); live && live->_effect) live->_effect->SetActive(glow);
        if (callback) callback();
    };
    // With nothing to animate, completion runs immediately.
    if (!_slider) {
        done();
        return;
    }
    Platform::Tween::SliderValue(_slider.Get(), value, RISE_TIME).OnComplete(std::move(done));
}
