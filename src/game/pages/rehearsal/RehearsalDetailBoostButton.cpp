/*
 * Switches a boost button between its two looks. The areas are shown in opposition and the sprite
 * follows the same flag; parts that are not set are skipped.
 */
#include "pages/rehearsal/RehearsalDetailBoostButton.h"

#include "Core/GameObject.h"
#include "ui/ButtonBase.h"

namespace Page::Rehearsal {

void RehearsalDetailBoostButton::SetIsSelected(bool selected) {
    _isSelected = selected;
    UpdateSelected();
}

void RehearsalDetailBoostButton::UpdateSelected() {
    if (auto* area = _unselectedArea.Get()) area->SetActive(!_isSelected);
    if (auto* area = _selectedArea.Get()) area->SetActive(_isSelected);
    if (auto* button = _button.Get())
        button->SetImage(_isSelected ? _selectedSprite : _unselectedSprite, false);
}

}  // namespace Page::Rehearsal
