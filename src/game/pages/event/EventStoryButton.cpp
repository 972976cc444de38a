/*
 * Turns a tap into a way into the story event, but only if the press before it was accepted by the
 * base button.
 */
#include "pages/event/EventStoryButton.h"

#include "UI/PointerEventData.h"
#include "model/AppliEventManager.h"

namespace Page::Event {

void EventStoryButton::OnPointerDown(Engine::PointerEventData& eventData) {
    // Read before the base call, so that a press arriving while another is held does not count as
    // newly taken.
    const bool wasTouching = isTouchStart;
    ButtonBase::OnPointerDown(eventData);
    // The base refuses a press while locked, disabled or under two fingers.
    _pressTaken = isTouchStart && !wasTouching;
}

void EventStoryButton::OnPointerClick(Engine::PointerEventData& eventData) {
    const bool taken = _pressTaken;
    // Cleared before any test, so one press serves at most one click.
    _pressTaken = false;
    if (!taken || isLongTaped || !isEnable || eventData.dragging) return;
    if (AppliEventManager::IsStoryCompletion()) {
        AppliEventManager::ShowCompletionPopup();
    } else if (AppliEventManager::IsEventParticipation()) {
        AppliEventManager::SceneChange(AppliEventManager::EventStoryScene::TOP, nullptr);
    } else {
        AppliEventManager::ShowLimitPopup();
    }
}

}  // namespace Page::Event
