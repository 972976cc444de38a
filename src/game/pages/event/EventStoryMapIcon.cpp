/*
 * Dresses one episode icon on the map as open or locked and passes taps on to the page with the
 * icon's state at that moment.
 */
#include "pages/event/EventStoryMapIcon.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"

namespace Page::Event {

void EventStoryMapIcon::Initialize(int id, const DTO::DTOStoryEventMaster& storyMaster, bool open, bool isNew,
                                   OnClick action) {
    eventId = id;
    isOpen = open;
    onClickAction = std::move(action);
    if (auto* frame = frameImage.Get()) frame->SetSprite(isOpen ? unlockFrameSprite : lockFrameSprite);
    if (auto* name = episodeName.Get()) name->SetText(storyMaster.storyNumber);
    if (auto* mark = newIcon.Get()) mark->SetActive(isNew);
    // The lock with its price appears just for closed episodes that open with tickets; a closed
    // episode with another condition has the locked frame alone.
    const bool locked = !isOpen && storyMaster.conditionTypeId == OPENS_WITH_TICKETS;
    if (auto* lock = lockObject.Get()) lock->SetActive(locked);
    if (locked)
        if (auto* need = needNum.Get()) need->SetText(std::to_string(storyMaster.conditionValue));
    auto* button = GetGameObject()->GetComponent<ButtonBase>();
    if (!button) return;
    // Drops earlier listeners, so that a second Initialize does not make one tap act twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = Engine::ObjectRef<EventStoryMapIcon>(this)] {
        auto* icon = self.Get();
        if (!icon || !icon->onClickAction) return;
        // Called through a copy, so the function stays alive even if the action replaces
        // `onClickAction` or destroys the icon.
        auto action = icon->onClickAction;
        action(icon->isOpen);
    });
}

// Opens the icon in place. The click handler reads `isOpen` at the tap, so the next tap reports
// open without a new listener.
void EventStoryMapIcon::SetEpisodeOpenDisplay() {
    isOpen = true;
    if (auto* frame = frameImage.Get()) frame->SetSprite(unlockFrameSprite);
    if (auto* mark = newIcon.Get()) mark->SetActive(false);
    if (auto* lock = lockObject.Get()) lock->SetActive(false);
}

}  // namespace Page::Event
