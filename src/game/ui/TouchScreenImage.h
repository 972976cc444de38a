#pragma once

#include "Core/Behaviour.h"
#include "Tween/Sequence.h"

namespace Components {

// The image that invites a tap on the screen: it blinks (fade in 0.5 s, hold 0.5 s, fade out
// 0.5 s, for ever) while shown, from alpha 0 again at each show.
class TouchScreenImage : public Engine::Copyable<TouchScreenImage, Engine::Behaviour> {
public:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float HOLD_TIME = 0.5f;

    TouchScreenImage() = default;
    // A copy builds its own sequence.
    TouchScreenImage(const TouchScreenImage& other) : Copyable(other) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Tween::Sequence _sequence;
    bool _built = false;
};

}  // namespace Components
