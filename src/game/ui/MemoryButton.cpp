/*
 * Switches a label's material and an image's visibility together between two looks. Initialize has
 * to run first, since it saves the material that Deactive puts back.
 */
#include "ui/MemoryButton.h"

#include "Core/GameObject.h"
#include "UI/Text.h"

namespace Components {

void MemoryButton::Initialize() {
    // Read from the label as it stands, so this must run before Active swaps the material.
    if (auto* text = _text.Get()) _defaultMaterial = text->material;
    if (auto* image = _activeImage.Get()) image->SetActive(false);
    _isActive = false;
}

void MemoryButton::Active() {
    if (auto* text = _text.Get()) {
        text->material = _activeMaterial;
        text->SetMaterialDirty();
    }
    if (auto* image = _activeImage.Get()) image->SetActive(true);
    _isActive = true;
}

void MemoryButton::Deactive() {
    if (auto* text = _text.Get()) {
        text->material = _defaultMaterial;
        text->SetMaterialDirty();
    }
    if (auto* image = _activeImage.Get()) image->SetActive(false);
    _isActive = false;
}

}  // namespace Components
