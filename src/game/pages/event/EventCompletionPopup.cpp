/*
 * Puts the event's name into the event-over sentence, provided the label exists.
 */
#include "pages/event/EventCompletionPopup.h"

#include "Text/Format.h"
#include "UI/Text.h"

namespace Page::Event {

void EventCompletionPopup::Initialize(const std::string& eventName) {
    if (auto* label = text.Get()) label->SetText(Engine::Format("{0}は終了しました", eventName));
}

}  // namespace Page::Event
