#include "ui/ingame/SynchroGauge.h"

#include "Core/GameObject.h"
#include "UI/Slider.h"

void SynchroGauge::Start() {
    if (_effect) _effect->SetActive(false);
}

void SynchroGauge::Value(float value) {
    if (_slider) _slider->SetValue(value);
}
