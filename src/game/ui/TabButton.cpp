#include "ui/TabButton.h"

#include "ui/Badge.h"
#include "ui/ButtonBase.h"

namespace Components {

void TabButton::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_button);
    map.Remap(_badge);
}

void TabButton::SetIsSelected(bool value) {
    _isSelected = value;
    UpdateSelected();
}

void TabButton::UpdateSelected() {
    auto* button = _button.Get();
    if (!button) return;
    button->SetImage(_isSelected ? _selectedSprite : _unselectedSprite, false);
    button->SetMaterial(_isSelected ? _selectedMaterial : _unselectedMaterial);
}

}  // namespace Components
