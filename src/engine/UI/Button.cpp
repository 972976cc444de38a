/*
 * Turns a left click, or a direct Press call, into onClick when active and interactable.
 */
#include "UI/Button.h"

#include "UI/PointerEventData.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Engine
