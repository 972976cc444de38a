#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "framework/bt/BTAction.h"
#include "framework/bt/BTActionSequence.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/UIEventBase.h"
#include "scene/SceneRoot.h"
#include "scene/params/GameParam.h"

// The page "game": one practice play.
class InGameController
    : public Engine::WithRefs<InGameController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GameParam>> {
public:
    // Holds the root of the current turn's script.
    class CommunicationManager {
    public:
        std::unique_ptr<BTAction> action = std::make_unique<BTActionSequence>();
    };

    // The performers of the scripts' UI steps.
    Engine::ObjectRef<UIEventBase> _inGameUIManager;
    Engine::ObjectRef<UIEventBase> _skillAnimationMask;
    Engine::ObjectRef<UIEventBase> _backgroundManager;
    std::shared_ptr<CommunicationManager> _communicationManager;

    // The talk script of a normal turn, added to the root.
    void CreateCommunication();
    // The cut-in script of a skill turn, added to the root.
    void CreateSkillCommunication();
    static std::unique_ptr<BTAction> GetCharacterEventAction(InGame::CharacterController* unit,
                                                             const InGameState::CharacterEventData& data);
    static std::unique_ptr<BTAction> GetUIEventAction(UIEventBase* unit, InGameState::UIEventType type);

    // A fresh empty root, ready for the turn's script.
    void ResetCommunication();
    // One tick of the script while the turn runs.
    void StepCommunication();

    static constexpr auto REFS =
        Engine::Refs(&InGameController::_inGameUIManager, &InGameController::_skillAnimationMask,
                     &InGameController::_backgroundManager);

protected:
    void Update() override { StepCommunication(); }

private:
    void AddToRoot(std::unique_ptr<BTAction> node);
};
