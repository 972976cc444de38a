#pragma once

#include "UI/Event.h"
#include "UI/Selectable.h"

namespace Engine {

// Fires onClick when a left press is released over it (the event system's click), while active
// and interactable.
class Button : public Copyable<Button, Selectable>, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) = default;

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Fires onClick as a click would (same checks).
    void Press();
};

}  // namespace Engine
