#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class AnimationController;

namespace Components {

// A stage mission's clear mark. Its look is the animation controller's: "isOn" holds the
// cleared look, "show" plays the moment of clearing.
class MissionIcon : public Engine::Copyable<MissionIcon, Engine::Behaviour> {
public:
    bool _isCleared = true;
    Engine::ObjectRef<AnimationController> _animationController;
    // The cleared look when the template has no animation (and in headless runs).
    Engine::ObjectRef<Engine::GameObject> _clearedView;

    [[nodiscard]] bool IsCleared() const { return _isCleared; }
    void IsCleared(bool value);
    void UpdateSprite();
    void ClearAnimation(std::function<void()> callback);

    static constexpr auto REFS =
        Engine::Refs(Engine::Optional(&MissionIcon::_animationController), &MissionIcon::_clearedView);
};

}  // namespace Components
