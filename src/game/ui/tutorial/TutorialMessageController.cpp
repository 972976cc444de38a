/*
 * Shows one row of a talk: puts up the speaker's name, types the text out, and reports the part
 * complete when the typing ends, or at once for a row without text.
 */
#include "ui/tutorial/TutorialMessageController.h"

#include <utility>

#include "Core/GameObject.h"
#include "Text/Utf8.h"
#include "Tween/UIShortcuts.h"
#include "UI/Text.h"
#include "app/AC.h"

namespace Components::Tutorial {

// Example: 20 UTF-16 units at 0.03 take 0.6 seconds.
float TutorialMessageController::TypingTime(const std::string& text, float speed) {
    return static_cast<float>(Engine::Utf8::Utf16Length(text)) * speed;
}

void TutorialMessageController::StartAction(const TutorialEventData& eventData, Callback callback) {
    BeginPart(std::move(callback));
    if (eventData.message.empty()) {
        HideTextBox();
        MarkComplete();
        return;
    }
    if (_textbox) _textbox->SetActive(true);
    if (_message) _message->SetText({});
    if (_name) _name->SetText(eventData.name);
    const std::string text = AC::ReplaceNewlineCode(eventData.message);
    _sequence.Kill();
    // The tween may outlast this controller, so its end goes through a reference that is checked
    // first, not through a bare this.
    Engine::ObjectRef<TutorialMessageController> self(this);
    _sequence =
        Platform::Tween::Typewrite(_message.Get(), text, TypingTime(text, _speed), true).OnComplete([self] {
            if (auto* live = self.Get()) live->MarkComplete();
        });
}

void TutorialMessageController::HideTextBox() {
    _sequence.Kill();
    if (_textbox) _textbox->SetActive(false);
}

}  // namespace Components::Tutorial
