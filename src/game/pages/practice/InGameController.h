#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "framework/bt/BTAction.h"
#include "framework/bt/BTActionSequence.h"
#include "pages/practice/BackgroundManager.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/CharacterManager.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/EventRehearsalBand.h"
#include "pages/practice/InGamePausePopup.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/InGameUIManager.h"
#include "pages/practice/JewelBoard.h"
#include "pages/practice/PlayMasks.h"
#include "pages/practice/UIEventBase.h"
#include "scene/SceneRoot.h"
#include "scene/params/GameParam.h"
#include "ui/ButtonBase.h"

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

    static constexpr const char* RESULT_PAGE = "game/result";
    static constexpr const char* TUTORIAL_RESULT_PAGE = "tutorial/game_result";
    static constexpr const char* REHEARSAL_PAGE = "rehearsal/detail";

    // The performers of the scripts' UI steps; the cut-in mask and the background are set where a
    // layout has them (a step without its performer ends at once).
    Engine::ObjectRef<InGameUIManager> _inGameUIManager;
    Engine::ObjectRef<UIEventBase> _skillAnimationMask;
    Engine::ObjectRef<UIEventBase> _backgroundManager;
    Engine::ObjectRef<SwitchAnimationMask> _switchAnimationMask;
    Engine::ObjectRef<StartAnimationMask> _startAnimationMask;
    Engine::ObjectRef<InGamePausePopup> _pausePopup;
    // The body of the collected jewels' popup, copied at each opening.
    Engine::ObjectRef<DropJewelPopup> _jewelPopup;
    Engine::ObjectRef<EventRehearsalPopup> _eventRehearsalPopup;
    // Builds the figures; the play starts once they are all loaded.
    Engine::ObjectRef<CharacterManager> _characterManager;
    std::shared_ptr<CommunicationManager> _communicationManager;
    // Shown when the last turn's script ends; its tap opens the result.
    Engine::ObjectRef<ButtonBase> _endMask;
    // The card buttons in team order, once the HUD has built them.
    std::vector<Engine::ObjectRef<InGame::DeckCard>> _deckCards;
    // A choice of this turn is being sent or played.
    bool _isSelected = false;

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::GameParam> param) override;
    void Initialize(std::shared_ptr<SceneChangeParam::GameParam> param, std::function<void()> callback);
    // A card button's tap: counts only while the turn waits for a choice, for another card than
    // the previous turn's, and while no choice is being sent.
    void OnTapCard(std::int32_t userCardId);
    void SelectedDeck();
    virtual void TurnEnd();
    virtual void StatusChanged();
    void QuestEnd();
    void Suspend();
    void ParamErrorPopup();
    // Stops or resumes what moves; the script's leaves do not finish while paused.
    void Pause(bool isPause);
    // The pause panel (resume, suspend, give up); not while already paused.
    void PausePopup();
    void CancelQuestPopup();
    // The collected jewels, the play standing still until the popup has closed.
    void ShowJewelPopup();
    // The raid the turn ran into: start it now, give it up, or later.
    void HitEventBattle();
    void HideEventRehearsalPopup();
    void RehearsalDetailScene();
    // The tips of the quest pages, the play standing still until they have closed.
    void TipsPopup();
    // The play's music once its cue sheets are loaded; a sheet that fails plays nothing.
    void PlayBGM();
    // Every bundle the play shows, fetched before the figures are built.
    std::vector<std::string> GetAllAssetPath();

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

    static constexpr auto REFS = Engine::Refs(
        &InGameController::_inGameUIManager, Engine::Optional(&InGameController::_backgroundManager),
        Engine::Optional(&InGameController::_characterManager), &InGameController::_endMask,
        Engine::RunTime(&InGameController::_deckCards));

protected:
    BackgroundManager* Background() const {
        return dynamic_cast<BackgroundManager*>(_backgroundManager.Get());
    }
    void Update() override { StepCommunication(); }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void AddToRoot(std::unique_ptr<BTAction> node);
    // Once the cast is loaded: the resumed turns, the HUD, the first turn.
    void CastReady(const std::function<void()>& callback);
    void BindDeck();
    // The opening title card, then the first turn.
    void PrepareAnimation();
    // The partner walks on; then the card can be chosen.
    void StartTurn(const std::function<void()>& shown);
    void Unsubscribe();
    // Fetches `paths` behind the download overlay, then `ready`; a bundle that cannot be fetched
    // is left to its performer, which plays without it.
    void FetchBundles(std::vector<std::string> paths, std::function<void()> ready);
    // A popup of the play whose buttons close it, then act.
    static void OpenPopup(const std::string& title, const std::string& text,
                          std::vector<std::pair<std::string, std::function<void()>>> buttons);

    std::vector<std::pair<Engine::Event<>*, Engine::ListenerToken>> _listeners;
    bool _pauseOpening = false;
};
