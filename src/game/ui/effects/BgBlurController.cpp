/*
 * blurOn and blurOff only choose a ramp and its starting value; Update then moves the material by
 * STEP each frame, so a full ramp takes about 30 frames (1.5 / 0.05), however long those frames
 * last.
 */
#include "ui/effects/BgBlurController.h"

#include "Assets/Material.h"
#include "UI/Graphic.h"

void BgBlurController::blurOn() {
    _ramp = Ramp::In;
    _value = 0.0f;
}

void BgBlurController::blurOff() {
    _ramp = Ramp::Out;
    _value = FULL;
    _last = FULL;
}

void BgBlurController::Set(float value) {
    _value = value;
    auto* panel = bgpanel.Get();
    auto* graphic = panel ? panel->GetComponent<Engine::Graphic>() : nullptr;
    if (!graphic || !graphic->material) return;
    graphic->material->SetFloat(SIZE_PROPERTY, value);
    graphic->SetMaterialDirty();
}

void BgBlurController::Update() {
    switch (_ramp) {
        case Ramp::In:
            Set(_value + STEP);
            if (_value > FULL) _ramp = Ramp::None;
            break;
        case Ramp::Out:
            // _last is the size written one frame earlier; once it is below zero, this frame
            // writes exactly 0 and ends the ramp.
            if (_last < 0.0f) {
                Set(0.0f);
                _ramp = Ramp::None;
                break;
            }
            Set(_value - STEP);
            _last = _value;
            break;
        case Ramp::None:
            break;
    }
}
