/*
 * Event handlers record pointer and selection flags, then call EvaluateAndTransition, which
 * derives one state from them and applies it to the target graphic. Selection itself belongs to
 * the event system: this code requests it there, and the flag here changes when OnSelect or
 * OnDeselect arrives, or when enabling and disabling resynchronise it.
 */
#include "UI/Selectable.h"

#include "Core/GameObject.h"
#include "UI/CanvasGroup.h"
#include "UI/EventSystem.h"
#include "UI/Graphic.h"
#include "UI/Image.h"
#include "UI/PointerEventData.h"

namespace Engine {

// The pointer and selection flags keep their in-class default of false, so a copy made from a
// pressed control does not start out pressed.
Selectable::Selectable(const Selectable& other)
    : WithRefs(other),
      transition(other.transition),
      colors(other.colors),
      spriteState(other.spriteState),
      targetGraphic(other.targetGraphic),
      _interactable(other._interactable) {}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // A control that stops being interactable gives up the selection, but only if it holds it;
    // another object's selection is left alone.
    if (!interactable && EventSystem::Current() &&
        EventSystem::Current()->CurrentSelectedGameObject() == GetGameObject()) {
        EventSystem::Current()->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(targetGraphic.Get());
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

// The order of the tests is the priority. A selected control with the pointer over it reports
// Selected, not Highlighted, and a disabled one reports Disabled even while held down.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_isPointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // The event system is not asked to change the selection while it is already in the middle of a
    // change.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) {
        if (EventSystem* es = EventSystem::Current(); es && !es->AlreadySelecting()) {
            es->SetSelectedGameObject(GetGameObject(), eventData);
        }
    }
    // Recorded even when not interactable. The state still shows as Disabled, but if interaction
    // is allowed again during the hold, the next evaluation yields Pressed.
    _isPointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Matches the button test in OnPointerDown, so releasing another button does not end a left
    // press.
    if (eventData.button != InputButton::Left) return;
    _isPointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    (void)eventData;
    _isPointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    (void)eventData;
    _isPointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData& eventData) {
    (void)eventData;
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData& eventData) {
    (void)eventData;
    _hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::OnEnable() {
    // The object may already be selected when this component is enabled, in which case the flag
    // has to be taken from the event system.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetGameObject()) {
        _hasSelection = true;
    }
    EvaluateAndTransition();
}

void Selectable::OnDisable() {
    _isPointerInside = false;
    _isPointerDown = false;
    _hasSelection = false;
    // Applied directly because EvaluateAndTransition does nothing on an inactive control, which
    // would leave the last tint or sprite in place.
    DoStateTransition(SelectionState::Normal);
}

void Selectable::EvaluateAndTransition() {
    if (!IsActive()) return;
    DoStateTransition(CurrentSelectionState());
}

// Maps a state to a look. ColorTint and SpriteSwap each return without effect when their target is
// missing.
void Selectable::DoStateTransition(SelectionState state) {
    Graphic* graphic = targetGraphic.Get();
    switch (transition) {
        case Transition::ColorTint: {
            if (!graphic) return;
            Color c = colors.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    c = colors.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    c = colors.pressedColor;
                    break;
                case SelectionState::Selected:
                    c = colors.selectedColor;
                    break;
                case SelectionState::Disabled:
                    c = colors.disabledColor;
                    break;
            }
            float m = colors.colorMultiplier;
            // The multiplier scales alpha as well as the colour channels: at 0.5, a normal white
            // becomes 0.5 in all four.
            graphic->SetRendererColor({c.r * m, c.g * m, c.b * m, c.a * m});
            break;
        }
        case Transition::SpriteSwap: {
            Image* img = GetImage();
            if (!img) return;
            // Normal leaves this null and passes the null on, so a state whose sprite is unset in
            // spriteState ends up looking like Normal.
            std::shared_ptr<Sprite> sprite;
            switch (state) {
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    sprite = spriteState.highlightedSprite;
                    break;
                case SelectionState::Pressed:
                    sprite = spriteState.pressedSprite;
                    break;
                case SelectionState::Selected:
                    sprite = spriteState.selectedSprite;
                    break;
                case SelectionState::Disabled:
                    sprite = spriteState.disabledSprite;
                    break;
            }
            img->SetOverrideSprite(std::move(sprite));
            break;
        }
        // These modes still track state, but nothing is drawn for it here.
        case Transition::None:
        case Transition::Animation:
            break;
    }
}

}  // namespace Engine
