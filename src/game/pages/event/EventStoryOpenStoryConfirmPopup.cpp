/*
 * Writes the question, the ticket counts and the shortage note into the confirmation body,
 * skipping whichever reference is not set.
 */
#include "pages/event/EventStoryOpenStoryConfirmPopup.h"

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Text.h"

namespace Page::Event {

void EventStoryOpenStoryConfirmPopup::Create(const std::string& storyName, int ticketNum, int needNum) {
    if (auto* text = confirmText.Get()) text->SetText(Engine::Format("「{0}」を解放しますか？", storyName));
    if (auto* text = ticketNumberBefore.Get()) text->SetText(std::to_string(ticketNum));
    // 5 tickets at a price of 3 give "2 (-3)"; 2 tickets give "-" and the note.
    const bool shortOf = ticketNum < needNum;
    if (auto* text = ticketNumberAfter.Get())
        text->SetText(shortOf ? std::string("-")
                              : Engine::Format("{0} (-{1})", ticketNum - needNum, needNum));
    if (auto* message = ticketShortMessage.Get()) message->SetActive(shortOf);
}

}  // namespace Page::Event
