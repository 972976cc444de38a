/*
 * Declares the popup body that shows what opening an episode costs; whoever builds the layout sets
 * the references, and Create then writes through them, so one set later stays unwritten until the
 * next call.
 */
#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Page::Event {

// The body asking whether to open an episode with tickets: the count before and after.
class EventStoryOpenStoryConfirmPopup
    : public Engine::Copyable<EventStoryOpenStoryConfirmPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> confirmText;
    Engine::ObjectRef<Engine::Text> ticketNumberBefore;
    Engine::ObjectRef<Engine::Text> ticketNumberAfter;
    Engine::ObjectRef<Engine::GameObject> ticketShortMessage;

    // Each call rewrites the texts and switches the note on or off, so one body can serve several
    // episodes.
    void Create(const std::string& storyName, int ticketNum, int needNum);

    static constexpr auto REFS = Engine::Refs(&EventStoryOpenStoryConfirmPopup::confirmText,
                                              &EventStoryOpenStoryConfirmPopup::ticketNumberBefore,
                                              &EventStoryOpenStoryConfirmPopup::ticketNumberAfter,
                                              &EventStoryOpenStoryConfirmPopup::ticketShortMessage);
};

}  // namespace Page::Event
