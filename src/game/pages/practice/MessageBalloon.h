#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "pages/practice/InGameState.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

// The name plate of a stage figure's balloon: name, attribute mark and partner mark.
class CharaStatus : public Engine::Copyable<CharaStatus, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _nameText;
    Engine::ObjectRef<Engine::GameObject> _attributeImage;
    // Marks of attributes 1, 2 and 3, in that order.
    std::vector<Engine::ObjectRef<Engine::GameObject>> _attrList;
    Engine::ObjectRef<Engine::GameObject> _partnerIcon;
    InGameState::CharacterData _characterData;

    void Initialize(const InGameState::CharacterData& characterData);

    static constexpr auto REFS =
        Engine::Refs(&CharaStatus::_nameText, Engine::Optional(&CharaStatus::_attributeImage),
                     &CharaStatus::_attrList, &CharaStatus::_partnerIcon);
};

// A stage figure's speech balloon. Its line stays up until the figure's next line or `Hide`.
class MessageBalloon : public Engine::Copyable<MessageBalloon, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;
    static constexpr float LINE_HOLD = 1.3f;  // scaled seconds a line is read before it counts as said
    static constexpr const char* PLAYER_TAG = "[:player:]";

    Engine::ObjectRef<Engine::Text> _messageText;
    Engine::ObjectRef<CharaStatus> _charaStatus;
    // The look while the synchro buff runs, and the normal look taken from the balloon at Initialize.
    std::shared_ptr<Engine::Sprite> _syncroBalloon;
    std::shared_ptr<Engine::Sprite> _normalBalloon;
    Engine::ObjectRef<Engine::Image> _balloonImage;
    std::string _message;
    InGameState::CharacterData _characterData;

    void Initialize(const InGameState::CharacterData& characterData);
    void ShowMessage(const std::string& message, Callback callback);
    void Show();
    void Hide();
    // A master line as shown: "\n" codes broken, the player's name put in.
    static std::string PrepareLine(const std::string& message);

    static constexpr auto REFS = Engine::Refs(&MessageBalloon::_messageText, &MessageBalloon::_charaStatus,
                                              &MessageBalloon::_balloonImage);
};
