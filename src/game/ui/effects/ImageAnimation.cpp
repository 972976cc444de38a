/*
 * Works out the sway from elapsed time instead of chaining tweens: Start resets the clock, and
 * Update picks the leg and writes local x through SetX, leaving y and z as they are.
 */
#include "ui/effects/ImageAnimation.h"

#include <cmath>

#include "Core/Transform.h"
#include "Time/Time.h"

void ImageAnimation::Start() {
    _started = true;
    _time = 0.0f;
    // Matches no real leg, so the first frame after the wait records _from.
    _leg = -1;
}

void ImageAnimation::SetX(float x) {
    auto p = GetTransform()->LocalPosition();
    p.x = x;
    GetTransform()->SetLocalPosition(p);
}

void ImageAnimation::Update() {
    if (!_started) return;
    _time += Engine::Time::DeltaTime();
    if (_time < FIRST_WAIT) return;
    // At 6.5 s the phase is fmod(5.5, 4) = 1.5: leg 1, with easingOut read at 0.5. Leg 2 is the
    // rest at 0.
    const float phase = std::fmod(_time - FIRST_WAIT, PERIOD);
    const int leg = phase < LEG ? 0 : phase < 2.0f * LEG ? 1 : 2;
    if (leg != _leg) {
        // Each leg ends where it should, even when a long frame cut it short.
        if (leg == 1) SetX(SWAY_X);
        if (leg == 2) SetX(0.0f);
        _leg = leg;
        _from = GetTransform()->LocalPosition().x;
    }
    if (leg == 0) {
        SetX(_from + (SWAY_X - _from) * easingIn.Evaluate(phase / LEG));
    } else if (leg == 1) {
        SetX(_from + (0.0f - _from) * easingOut.Evaluate((phase - LEG) / LEG));
    }
}
