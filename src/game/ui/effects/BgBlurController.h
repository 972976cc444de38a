#pragma once

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"

// Ramps the blur of a background panel's material ("_Size") in and out, one step per frame.
class BgBlurController : public Engine::Copyable<BgBlurController, Engine::Behaviour> {
public:
    static constexpr const char* SIZE_PROPERTY = "_Size";
    static constexpr float STEP = 0.05f;
    static constexpr float FULL = 1.5f;

    Engine::ObjectRef<Engine::GameObject> bgpanel;

    void blurOn();
    void blurOff();
    // The blur size set last (0 before any).
    [[nodiscard]] float CurrentSize() const { return _value; }

protected:
    void Update() override;

private:
    enum class Ramp { None, In, Out };
    void Set(float value);
    Ramp _ramp = Ramp::None;
    float _value = 0.0f;
    float _last = 0.0f;

public:
    static constexpr auto REFS = Engine::Refs(&BgBlurController::bgpanel);
};
