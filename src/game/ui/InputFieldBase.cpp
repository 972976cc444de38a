#include "ui/InputFieldBase.h"

#include "Input/Input.h"
#include "UI/PointerEventData.h"
#include "app/AC.h"

namespace Components {

void InputFieldBase::Awake() {
    InputField::Awake();
    // Focus comes with the release, not with the selection a press makes.
    shouldActivateOnSelect = false;
}

void InputFieldBase::OnPointerDown(Engine::PointerEventData& eventData) {
    if (isTouchLimit || Engine::Input::touchCount() >= 2) return;
    isTouchStart = true;
    isTouchLimit = true;
    Engine::ObjectRef<InputFieldBase> self = this;
    AC::Instance()->SetTimeout(
        [self] {
            if (auto* field = self.Get()) field->isTouchLimit = false;
        },
        TOUCH_LIMIT_TIME);
    if (isFocused()) InputField::OnPointerDown(eventData);
}

void InputFieldBase::OnPointerUp(Engine::PointerEventData& eventData) {
    InputField::OnPointerUp(eventData);
    if (isTouchStart && !eventData.dragging) InputField::OnPointerClick(eventData);
}

void InputFieldBase::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!isTouchStart || eventData.dragging) return;
    isTouchStart = false;
    InputField::OnPointerClick(eventData);
}

}  // namespace Components
