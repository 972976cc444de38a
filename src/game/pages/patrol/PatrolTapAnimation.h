#pragma once

#include "Core/Component.h"
#include "app/ZelvinFixture.h"

namespace Page::Patrol {

// A hint that pulses: the object shrinks to 0.8 over a second, again and again from its own size.
class PatrolTapAnimation : public Engine::Copyable<PatrolTapAnimation, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr float PULSE_SCALE = 0.8f;
    static constexpr float PULSE_TIME = 1.0f;

protected:
    void Start() override;
};

}  // namespace Page::Patrol
