#pragma once

#include <functional>
#include <memory>

#include "Core/Behaviour.h"
#include "pages/practice/InGameState.h"

class Card;

namespace InGame {

// One figure on the practice stage: a team card's character or a partner. The turn scripts drive
// it; each operation with a callback calls it exactly once.
class CharacterController : public Engine::Copyable<CharacterController, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;

    InGameState::CharacterData data;
    // The team card it stands for; none for a partner.
    std::shared_ptr<::Card> card;

    // A talk line: balloon and motion for the line's show time.
    virtual void StartAction(const InGameState::CharacterEventData& eventData, Callback callback);
    // Walks on stage.
    virtual void OnStage(Callback callback);
    // Plays the skill motion.
    virtual void ActivateSkill(Callback callback);
    virtual void Show();
    virtual void Hide();
    virtual void SetPositionCenter();
    // Back to the idle pose at its stage slot.
    virtual void Reset();

    // The speed its motions play at: the play's speed, followed on every change.
    float speed = 1.0f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ListenerToken _speedToken = 0;
};

}  // namespace InGame
