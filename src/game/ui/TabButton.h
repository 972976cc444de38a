/*
 * Holds a tab's state and its two looks, each a sprite with a material. SetIsSelected stores the
 * state and redraws; after changing a look field directly, call UpdateSelected to show it.
 */
#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine

// Declared outside Components, since inside it would name a different class.
class ButtonBase;

namespace Components {

class Badge;

// A tab with a selected and an unselected look.
class TabButton : public Engine::Copyable<TabButton, Engine::Behaviour> {
public:
    Engine::ObjectRef<ButtonBase> _button;
    Engine::ObjectRef<::Components::Badge> _badge;
    std::shared_ptr<Engine::Sprite> _unselectedSprite;
    std::shared_ptr<Engine::Material> _unselectedMaterial;
    std::shared_ptr<Engine::Sprite> _selectedSprite;
    std::shared_ptr<Engine::Material> _selectedMaterial;
    bool _isSelected = false;

    [[nodiscard]] ButtonBase* Button() const { return _button.Get(); }
    // The method hides the class name Badge in this scope, hence the fully qualified type.
    [[nodiscard]] ::Components::Badge* Badge() const { return _badge.Get(); }
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool value);
    void UpdateSelected();

    static constexpr auto REFS = Engine::Refs(&TabButton::_button, &TabButton::_badge);
};

}  // namespace Components
