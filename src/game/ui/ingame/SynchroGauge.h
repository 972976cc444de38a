#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class GameObject;
class Slider;
}  // namespace Engine

// A stage's synchro progress, 0 to 1, with the glow of a full gauge.
// FIXME: the practice play adds its animated rise with the play state.
class SynchroGauge : public Engine::Copyable<SynchroGauge, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Slider> _slider;
    Engine::ObjectRef<Engine::GameObject> _effect;

    void Value(float value);

protected:
    void Start() override;

public:
    static constexpr auto REFS = Engine::Refs(&SynchroGauge::_slider, &SynchroGauge::_effect);
};
