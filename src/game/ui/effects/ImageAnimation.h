#pragma once

#include "Animation/AnimationCurve.h"
#include "Core/Behaviour.h"
#include "Core/Object.h"

// A picture that sways sideways: from 1 s after it starts, every 4 s its local x goes to 10 over
// 1 s (shaped by easingIn) and back to 0 over 1 s (shaped by easingOut).
class ImageAnimation : public Engine::Copyable<ImageAnimation, Engine::Behaviour> {
public:
    static constexpr float FIRST_WAIT = 1.0f;
    static constexpr float PERIOD = 4.0f;
    static constexpr float LEG = 1.0f;
    static constexpr float SWAY_X = 10.0f;

    Engine::AnimationCurve easingIn = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve easingOut = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    void Start() override;
    void Update() override;

private:
    void SetX(float x);

    float _time = 0.0f;
    // Where the current sway began; each leg starts from where the element is.
    float _from = 0.0f;
    bool _started = false;
    int _leg = -1;
};
