#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class GameObject;
class Slider;
}  // namespace Engine

// A stage's synchro progress, 0 to 1, with the glow of a full gauge.
class SynchroGauge : public Engine::Copyable<SynchroGauge, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Slider> _slider;
    Engine::ObjectRef<Engine::GameObject> _effect;

    static constexpr float RISE_TIME = 0.5f;  // scaled seconds of a change in play

    void Value(float value);
    // In play: moves to `value`; at the end the glow shows exactly when `glow`, then `callback`.
    void UpdateSyncroPoint(float value, bool glow, std::function<void()> callback = {});

protected:
    void Start() override;

public:
    static constexpr auto REFS = Engine::Refs(&SynchroGauge::_slider, &SynchroGauge::_effect);
};
