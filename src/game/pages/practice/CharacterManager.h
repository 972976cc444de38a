#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/Routine.h"

class MessageBalloon;
namespace InGame {
class CharacterController;
}

// Builds the cast of the practice stage: a figure for every partner of the rolled game and for
// every card of the team, each with its balloon; calls back once all of them are loaded (a
// figure that failed counts as loaded).
class CharacterManager : public Engine::Copyable<CharacterManager, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;

    Engine::ObjectRef<InGame::CharacterController> _baseChara;
    Engine::ObjectRef<MessageBalloon> _baseMessageLeft;
    Engine::ObjectRef<MessageBalloon> _baseMessageRight;
    Callback _callback;
    int totalCharacter = 0;

    void Initialize(Callback callback);
    void CreatePartner();
    void CreateDeckCharacter();

    static constexpr auto REFS =
        Engine::Refs(&CharacterManager::_baseChara, &CharacterManager::_baseMessageLeft,
                     &CharacterManager::_baseMessageRight);

protected:
    void Start() override;

private:
    InGame::CharacterController* Make();
    static Engine::Routine Cast(Engine::ObjectRef<CharacterManager> self);
};
