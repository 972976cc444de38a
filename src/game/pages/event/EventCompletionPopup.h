#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Page::Event {

// The body of the event-over popup.
class EventCompletionPopup : public Engine::Copyable<EventCompletionPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Image> image;
    Engine::ObjectRef<Engine::Text> text;

    // "{0}は終了しました" with the event's name.
    void Initialize(const std::string& eventName);

    static constexpr auto REFS =
        Engine::Refs(Engine::Optional(&EventCompletionPopup::image), &EventCompletionPopup::text);
};

}  // namespace Page::Event
