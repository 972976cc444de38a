/*
 * Applies the tab's selected or unselected sprite and material to its button.
 */
#include "ui/TabButton.h"

#include "ui/Badge.h"
#include "ui/ButtonBase.h"

namespace Components {

void TabButton::SetIsSelected(bool value) {
    _isSelected = value;
    UpdateSelected();
}

void TabButton::UpdateSelected() {
    auto* button = _button.Get();
    // Without a button the flag is still stored, and a later UpdateSelected can apply it.
    if (!button) return;
    button->SetImage(_isSelected ? _selectedSprite : _unselectedSprite, false);
    button->SetMaterial(_isSelected ? _selectedMaterial : _unselectedMaterial);
}

}  // namespace Components
