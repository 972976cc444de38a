#pragma once

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/Camera.h"

// A sparkle at every touch that begins, removed after a second.
class TapEffect : public Engine::Copyable<TapEffect, Engine::Behaviour> {
public:
    static constexpr float LIFETIME = 1.0f;
    // Depth in front of the camera the sparkle is placed at.
    static constexpr float DEPTH = 5.0f;

    // The sparkle to copy; none shows nothing.
    Engine::ObjectRef<Engine::GameObject> Effect;
    Engine::ObjectRef<Engine::Camera> _effectCamera;

protected:
    void Update() override;

public:
    static constexpr auto REFS = Engine::Refs(&TapEffect::Effect, &TapEffect::_effectCamera);
};
