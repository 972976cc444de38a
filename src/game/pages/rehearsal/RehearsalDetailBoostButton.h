/*
 * Declares a boost button that remembers whether it is selected and shows one of two looks.
 * SetIsSelected stores the flag and redraws; code that writes `_isSelected` directly must call
 * UpdateSelected itself, or the old look stays.
 */
#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;
namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Page::Rehearsal {

// One boost choice (BP and multiplier) with a selected and an unselected look.
class RehearsalDetailBoostButton : public Engine::Copyable<RehearsalDetailBoostButton, Engine::Behaviour> {
public:
    Engine::ObjectRef<ButtonBase> _button;
    Engine::ObjectRef<Engine::GameObject> _unselectedArea;
    Engine::ObjectRef<Engine::GameObject> _selectedArea;
    std::shared_ptr<Engine::Sprite> _unselectedSprite;
    std::shared_ptr<Engine::Sprite> _selectedSprite;
    bool _isSelected = false;

    [[nodiscard]] ButtonBase* Button() const { return _button.Get(); }
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    void UpdateSelected();

    // Only the object references are listed here; the sprites are held through shared_ptr and stay
    // out.
    static constexpr auto REFS =
        Engine::Refs(&RehearsalDetailBoostButton::_button, &RehearsalDetailBoostButton::_unselectedArea,
                     &RehearsalDetailBoostButton::_selectedArea);
};

}  // namespace Page::Rehearsal
