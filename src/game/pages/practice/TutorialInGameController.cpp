/*
 * Guides the player through a practice play by keeping the tutorial overlay and the play in step.
 * The play's status and animation events choose the next talk from the manager's sequenceId, and
 * the end of a talk releases the pause. That id is the only record of progress, so the handlers
 * form a chain: 411, 412, 421, 422, 431, 432, 441, 442.
 */
#include "pages/practice/TutorialInGameController.h"

#include <memory>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "net/api/messages/IntroductionRequest.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/InGameUIManager.h"
#include "pages/practice/PracticeTemplates.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Practice {

using Components::Tutorial::TutorialManager;
using Status = InGameState::InGameStatus;
using QuestType = Zelvin::Game::EnumList::QuestType;

void TutorialInGameController::Create(std::shared_ptr<SceneChangeParam::GameParam>) {
    BeginTutorialPage();
    setIsLoadingFinish(false);
    // Drops the state of an earlier play first, so that the data and listeners below go to a fresh
    // instance.
    InGameState::Dispose();
    auto& state = InGameState::instance();
    Logic::Stage stage;
    stage.stageId = STAGE;
    stage.questType = QuestType::TUTORIAL;
    state.SetData(stage, DECK);
    // Subscribed before the play's own listeners, so an explanation starts before the play reacts.
    const Engine::ObjectRef<TutorialInGameController> self(this);
    _listeners.push_back({&state.StatusChanged, state.StatusChanged.AddListener([self] {
                              if (auto* page = self.Get()) page->OnStatusChanged();
                          })});
    _listeners.push_back({&state.ExpAnimationEnd, state.ExpAnimationEnd.AddListener([self] {
                              if (auto* page = self.Get()) page->OnExpAnimationEnd();
                          })});
    if (auto* page = Engine::Instantiate(GAME_TEMPLATE, GetTransform())) {
        page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _pageObject = page;
    }
    TutorialManager::CheckStep(QUEST_START, [self](const API::IntroductionResponse& response) {
        auto* page = self.Get();
        if (!page) return;
        auto& live = InGameState::instance();
        // The game must be in the state before Initialize runs; an empty answer leaves the state's
        // game as it was.
        if (!response.Game.empty()) live.Game = response.Game.front();
        page->_ingameCtrl = page->_pageObject ? page->_pageObject->GetComponent<InGameController>() : nullptr;
        auto* play = page->_ingameCtrl.Get();
        if (!play) {
            // Without a play there is nothing to wait for, so loading ends here instead of
            // hanging.
            page->setIsLoadingFinish(true);
            return;
        }
        play->Initialize(nullptr, [self] {
            auto* ready = self.Get();
            if (!ready) return;
            ready->_playReady = true;
            ready->setIsLoadingFinish(true);
        });
    });
}

// An index past the deck, or a card that is gone, focuses nothing, but the talk still starts. With
// times 2 the same card object is added twice.
void TutorialInGameController::FocusCard(std::size_t index, int times, int talk) {
    auto* manager = TutorialManager::Instance();
    auto* play = _ingameCtrl.Get();
    if (!manager || !play) return;
    manager->ResetFocus();
    if (index < play->_deckCards.size()) {
        if (auto* card = play->_deckCards[index].Get())
            for (int i = 0; i < times; ++i)
                manager->AddFocusObject(card->GetGameObject());
    }
    manager->CreateSequence(talk);
}

void TutorialInGameController::OnStatusChanged() {
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    switch (InGameState::instance().Status) {
        case Status::TURN_START:
            // The id is that of the last talk: a turn starting after 412 focuses the second card
            // and starts 421, while an id not listed starts nothing.
            switch (manager->sequenceId) {
                case 0:
                case 204:
                    FocusCard(0, 1, 411);
                    break;
                case 412:
                    FocusCard(1, 2, 421);
                    break;
                case 422:
                    FocusCard(0, 1, 431);
                    break;
                case 432:
                    FocusCard(1, 1, 441);
                    break;
                default:
                    break;
            }
            break;
        case Status::INPROGRESS:
        case Status::TURNEND:
            manager->ResetFocus();
            manager->Hide();
            break;
        default:
            break;
    }
}

// Adds the second half of a turn's talk: 411 leads to 412 and 421 to 422, both with the jewel
// board focused, while 431 and 441 lead on with no focus. The play is held until that talk
// finishes.
void TutorialInGameController::OnExpAnimationEnd() {
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    const int id = manager->sequenceId;
    if (id == 411 || id == 421) {
        PauseIngame(true);
        manager->ResetFocus();
        if (auto* play = _ingameCtrl.Get(); play && play->_inGameUIManager)
            if (auto* board = play->_inGameUIManager->_jewelBoard.Get()) manager->AddFocusObject(board);
        manager->CreateSequence(id + 1);
    } else if (id == 431 || id == 441) {
        PauseIngame(true);
        manager->ResetFocus();
        manager->CreateSequence(id + 1);
    }
}

void TutorialInGameController::OnTutorialStatusChanged() {
    auto* manager = TutorialManager::Instance();
    // A talk that finishes before the play is initialized is ignored, since there is nothing to
    // resume yet.
    if (!_playReady || !manager || manager->status != TutorialManager::TutorialStatus::FINISH) return;
    const int id = manager->sequenceId;
    // Only the talks that paused the play resume it; the end of 411 or 421 changes nothing here.
    // After 442, the last talk, the overlay is disabled rather than hidden.
    if (id == 412 || id == 422 || id == 432) {
        PauseIngame(false);
        manager->ResetFocus();
        manager->Hide();
    } else if (id == 442) {
        PauseIngame(false);
        manager->ResetFocus();
        manager->Disable();
    }
}

void TutorialInGameController::PauseIngame(bool pause) {
    // Remembered apart from the play's own pause, so that OnApplicationPause can tell whether a
    // talk still holds the play.
    _isPauseIngame = pause;
    if (auto* play = _ingameCtrl.Get()) play->Pause(pause);
}

// Coming back to the app resumes the play only if no talk holds it: leaving during 412 and
// returning keeps it paused until the talk finishes.
void TutorialInGameController::OnApplicationPause(bool paused) {
    auto* play = _ingameCtrl.Get();
    if (!play) return;
    if (paused)
        play->Pause(true);
    else if (!_isPauseIngame)
        play->Pause(false);
}

void TutorialInGameController::OnDestroy() {
    // The state may have been disposed already (the result's End): its events are gone, and the
    // listeners do nothing once this page is.
    _listeners.clear();
    InGameState::Dispose();
    TutorialControllerBase::OnDestroy();
}

}  // namespace Page::Practice
