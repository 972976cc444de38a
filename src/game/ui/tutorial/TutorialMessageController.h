#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialEventBase.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Components::Tutorial {

// The message box: types the row's text under the speaker's name.
class TutorialMessageController : public Engine::WithRefs<TutorialMessageController, TutorialTweenActor> {
public:
    static constexpr float DEFAULT_SPEED = 0.03f;

    Engine::ObjectRef<Engine::Text> _message;
    Engine::ObjectRef<Engine::Text> _name;
    Engine::ObjectRef<Engine::GameObject> _textbox;
    // Seconds per character.
    float _speed = DEFAULT_SPEED;

    void StartAction(const TutorialEventData& eventData, Callback callback) override;
    void HideTextBox();

    // Typing time of `text`: its UTF-16 length (tags included) times `speed`.
    [[nodiscard]] static float TypingTime(const std::string& text, float speed);

    static constexpr auto REFS =
        Engine::Refs(&TutorialMessageController::_message, &TutorialMessageController::_name,
                     &TutorialMessageController::_textbox);
};

}  // namespace Components::Tutorial
