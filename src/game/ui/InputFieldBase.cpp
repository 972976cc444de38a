#include "ui/InputFieldBase.h"

#include "Input/Input.h"
#include "UI/EventSystem.h"
#include "UI/PointerEventData.h"
#include "app/AC.h"

namespace Components {

namespace {

// A press that moved past the drag threshold is a drag, whether or not something took it.
bool IsDrag(const Engine::PointerEventData& eventData) {
    if (eventData.dragging) return true;
    const auto* events = Engine::EventSystem::Current();
    const float threshold =
        static_cast<float>(events ? events->pixelDragThreshold : Engine::EventSystem::DEFAULT_DRAG_THRESHOLD);
    return (eventData.position - eventData.pressPosition).sqrMagnitude() >= threshold * threshold;
}

}  // namespace

void InputFieldBase::Awake() {
    InputField::Awake();
    // Focus comes with the release, not with the selection a press makes.
    shouldActivateOnSelect = false;
}

void InputFieldBase::OnPointerDown(Engine::PointerEventData& eventData) {
    if (isTouchLimit || Engine::Input::TouchCount() >= 2) return;
    isTouchStart = true;
    isTouchLimit = true;
    Engine::ObjectRef<InputFieldBase> self = this;
    AC::Instance()->SetTimeout(
        [self] {
            if (auto* field = self.Get()) field->isTouchLimit = false;
        },
        TOUCH_LIMIT_TIME);
    if (IsFocused()) InputField::OnPointerDown(eventData);
}

void InputFieldBase::OnPointerUp(Engine::PointerEventData& eventData) {
    InputField::OnPointerUp(eventData);
    if (!isTouchStart) return;
    if (IsDrag(eventData)) {
        isTouchStart = false;
        return;
    }
    InputField::OnPointerClick(eventData);
}

void InputFieldBase::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!isTouchStart || IsDrag(eventData)) return;
    isTouchStart = false;
    InputField::OnPointerClick(eventData);
}

}  // namespace Components
