#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Text;
}

// The play speed button: 1.3 → 1.6 → 2.0 → 1.3. The speed is the play state's, every figure's
// (through UpdatedTimeScale) and the tweens' global scale.
class FastForwardButton : public Engine::Copyable<FastForwardButton, Engine::Behaviour> {
public:
    static constexpr float defaultTimeScale = 1.3f;

    // The speed shown on the button.
    Engine::ObjectRef<Engine::Text> _label;

    void ToggleTimeScale();
    // The label of the play's current speed.
    void Refresh();

    static constexpr auto REFS = Engine::Refs(&FastForwardButton::_label);
};
