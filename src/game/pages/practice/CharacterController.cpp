#include "pages/practice/CharacterController.h"

#include "Core/GameObject.h"

namespace InGame {

void CharacterController::StartAction(const InGameState::CharacterEventData& eventData, Callback callback) {
    (void)eventData;
    if (callback) callback();
}

void CharacterController::OnStage(Callback callback) {
    Show();
    if (callback) callback();
}

void CharacterController::ActivateSkill(Callback callback) {
    if (callback) callback();
}

void CharacterController::Show() {
    if (auto* go = GetGameObject()) go->SetActive(true);
}

void CharacterController::Hide() {
    if (auto* go = GetGameObject()) go->SetActive(false);
}

void CharacterController::SetPositionCenter() {}

void CharacterController::Start() {
    auto& state = InGameState::instance();
    speed = state.timescale;
    Engine::ObjectRef<CharacterController> self(this);
    _speedToken = state.UpdatedTimeScale.AddListener([self] {
        if (self) self->speed = InGameState::instance().timescale;
    });
}

void CharacterController::OnDestroy() {
    if (InGameState::HasInstance()) InGameState::instance().UpdatedTimeScale.RemoveListener(_speedToken);
}

void CharacterController::Reset() {}

}  // namespace InGame
