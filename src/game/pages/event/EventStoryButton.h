#pragma once

#include "UI/EventInterfaces.h"
#include "ui/ButtonBase.h"

namespace Page::Event {

// The tap target that enters the story event: the event-over popup once it is over, the top page
// for a participant, else the entry conditions. It acts only on a press the button itself took,
// so the 0.2 s lock, the two-finger guard and the long tap still hold.
class EventStoryButton : public Engine::Copyable<EventStoryButton, ButtonBase>,
                         public Engine::IPointerClickHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    bool _pressTaken = false;
};

}  // namespace Page::Event
