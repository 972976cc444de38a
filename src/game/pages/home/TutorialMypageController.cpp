/*
 * Runs the home screen during the tutorial. Create builds the real home screen under this page
 * and, once it is initialized, ChooseTutorial picks a talk by the user's last completed step. Most
 * parts go through StartPart, which shows the overlay, points a home button at the next tutorial
 * page and starts the talk. Where no button leads on, TutorialStatusChanged acts when the talk
 * finishes. TutorialEnd then closes the overlay and logs the user in.
 */
#include "pages/home/TutorialMypageController.h"

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Notifications/InstallAttribution.h"
#include "app/AC.h"
#include "app/Config.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/home/MypageController.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneLoader.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Mypage {

namespace {

using Components::Tutorial::TutorialManager;
using Components::Tutorial::TutorialStatus;
using Step = Zelvin::Game::EnumList::TutorialStep;
using Self = Engine::ObjectRef<TutorialMypageController>;

}  // namespace

void TutorialMypageController::Create() {
    BeginTutorialPage();
    // Cleared before anything is built, so the page counts as loading until the home screen has
    // called back or turned out to be missing.
    setIsLoadingFinish(false);
    if (_mypagePrefab) {
        auto* root = Zelvin::Game::Scene::PrefabSceneLoader::CreatePrefabScene(
            *_mypagePrefab, GetGameObject()->GetTransform());
        // The references are set only when the built root really is a MypageController; any other
        // root leaves _mypageCtrl empty and leads to the error below.
        if (auto* home = dynamic_cast<MypageController*>(root)) {
            _mypageCtrl = home;
            _mypageObject = home->GetGameObject();
            home->GetGameObject()->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    auto* home = _mypageCtrl.Get();
    if (!home) {
        Engine::Debug::LogError("tutorial home without the home screen");
        // Loading is still reported as finished, or whoever waits for this page would wait without
        // end.
        setIsLoadingFinish(true);
        return;
    }
    // The page may be gone by the time the home screen is ready, so the callback holds a reference
    // that it checks instead of `this`.
    home->Initialize([self = Self(this)] {
        auto* page = self.Get();
        if (!page) return;
        page->ChooseTutorial();
        // Ready at once; the step reports go on by themselves.
        page->setIsLoadingFinish(true);
    });
}

// The step is the last one completed, so each case starts the part that follows it: after
// GACHA_END, for example, comes the closing talk. Without a user no talk starts.
void TutorialMypageController::ChooseTutorial() {
    if (!LocalData::User) return;
    switch (LocalData::User->GetCompleteTutorialStep()) {
        case Step::NONE:
        case Step::TO_QUEST_LIST:
        case Step::TO_QUEST_DETAIL:
            QuestTutorial();
            break;
        case Step::REHEARSAL_STORY:
            RehearsalTutorial();
            break;
        case Step::REHEARSAL_END_STORY:
        case Step::LOVE_STORY:
            GallanTutorial();
            break;
        case Step::TO_NOMINATE:
            NominateTutorial();
            break;
        case Step::NOMINATE_END:
            // The talk waits for CheckStep to call back, and is dropped if the page has gone by
            // then.
            TutorialManager::CheckStep(static_cast<int>(Step::NOMINATE_END),
                                       [self = Self(this)](const auto&) {
                                           if (auto* page = self.Get()) page->GachaTutorial();
                                       });
            break;
        case Step::GACHA_END:
            TutorialManager::CheckStep(static_cast<int>(Step::COMPLETE), [self = Self(this)](const auto&) {
                auto* page = self.Get();
                if (!page) return;
                // Tracked only on the way from GACHA_END to COMPLETE. A user who opens the page
                // with COMPLETE already stored goes straight to TutorialEnd and is not counted
                // here.
                Platform::Notifications::InstallAttribution::Track(Config::EVENT_TOKEN_TUTORIAL_CLEAR);
                page->CompleteTutorial();
            });
            break;
        case Step::COMPLETE:
            TutorialEnd();
            break;
        case Step::QUEST_START:
        case Step::QUEST_RESULT:
        case Step::REHEARSAL_END:
            break;
    }
}

// The home screen's own listeners go first, otherwise a tap would also run the normal action. The
// listener keeps the bare `page` pointer, so it must outlive the button; the page constants are
// literals and do. A null button is skipped.
void TutorialMypageController::Rewire(ButtonBase* button, const char* page) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([page] {
        if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(page);
    });
    if (auto* manager = TutorialManager::Instance()) manager->AddFocusObject(button->GetGameObject());
}

// The overlay is active and the button is in the focus list before the talk is created. Without a
// manager nothing happens, and the button keeps its normal action.
void TutorialMypageController::StartPart(int talk, bool gameCycle, ButtonBase* button, const char* page) {
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    manager->Active();
    if (gameCycle) manager->ActiveGameCycle();
    Rewire(button, page);
    manager->CreateSequence(talk, 0.0f);
}

void TutorialMypageController::QuestTutorial() {
    auto* home = _mypageCtrl.Get();
    StartPart(QUEST_TALK, true, home ? home->QuestButton() : nullptr, QUEST_PAGE);
}

void TutorialMypageController::RehearsalTutorial() {
    auto* home = _mypageCtrl.Get();
    StartPart(REHEARSAL_TALK, false, home ? home->QuestButton() : nullptr, QUEST_PAGE);
}

void TutorialMypageController::GallanTutorial() {
    auto* home = _mypageCtrl.Get();
    StartPart(GALLAN_TALK, false, home ? home->GallanButton() : nullptr, GALLAN_PAGE);
}

// There is no button to press in this part: TutorialStatusChanged opens NOMINATE_PAGE when the
// talk finishes.
void TutorialMypageController::NominateTutorial() {
    StartPart(NOMINATE_TALK, false, nullptr, nullptr);
}

void TutorialMypageController::GachaTutorial() {
    auto* home = _mypageCtrl.Get();
    StartPart(GACHA_TALK, false, home ? home->GachaButton() : nullptr, GACHA_PAGE);
}

void TutorialMypageController::CompleteTutorial() {
    // The challenge button is pointed at, not rewired: the talk's end ends the tutorial.
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    manager->Active();
    manager->ActiveGameCycle();
    auto* home = _mypageCtrl.Get();
    if (auto* challenge = home ? home->ChallengeButton() : nullptr)
        manager->AddFocusObject(challenge->GetGameObject());
    manager->CreateSequence(COMPLETE_TALK, 0.0f);
}

// The talk's id tells which part has finished. Only the nominate and closing talks act here; after
// the others the user moves on through the rewired button.
void TutorialMypageController::TutorialStatusChanged() {
    auto* manager = TutorialManager::Instance();
    if (!manager || manager->status != TutorialStatus::FINISH) return;
    if (manager->sequenceId == COMPLETE_TALK) {
        TutorialEnd();
    } else if (manager->sequenceId == NOMINATE_TALK) {
        if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(NOMINATE_PAGE);
    }
}

// Reached from the finished closing talk, or at once when the stored step is already COMPLETE.
void TutorialMypageController::TutorialEnd() {
    if (auto* manager = TutorialManager::Instance()) manager->Disable();
    if (auto* ac = AC::Instance()) ac->UserLogin();
}

}  // namespace Page::Mypage
