#pragma once

#include "UI/InputField.h"

namespace Components {

// The game's text field: it opens on release rather than on press, a drag that starts on it
// (scrolling a list) does not open it, and it takes the press lock and the multi-touch guard of
// the press button.
class InputFieldBase : public Engine::Copyable<InputFieldBase, Engine::InputField> {
public:
    static constexpr float TOUCH_LIMIT_TIME = 0.2f;

    bool isTouchStart = false;
    bool isTouchLimit = false;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace Components
