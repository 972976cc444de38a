/*
 * Shows a copy of the roster page and gives its first character a new destination. Create
 * initializes the roster first, then SetFocusObject takes the first character of the first team,
 * rewires its button and adds its cell as the focus. Starting the talk and ending the loading
 * state do not wait for each other: a timer does the first, the answer to CheckStep the second.
 */
#include "pages/gallan/TutorialGallanListController.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "pages/gallan/GallanTeam.h"
#include "pages/gallan/GallanTeamController.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Gallan {

using Components::Tutorial::TutorialManager;

void TutorialGallanListController::Create() {
    BeginTutorialPage();
    setIsLoadingFinish(false);
    if (auto* prefab = _pagePrefab.Get()) {
        auto* page = Engine::Instantiate(prefab, GetGameObject()->GetTransform());
        if (page) {
            page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            page->SetActive(true);
            _pageObject = page;
            _gallanTeamController = page->GetComponent<GallanTeamController>();
        }
    }
    if (auto* roster = _gallanTeamController.Get()) roster->Initialize();
    SetFocusObject();
    // The talk starts on its own clock, whatever the step report does meanwhile.
    AC::Instance()->SetTimeout(
        [] {
            if (auto* manager = TutorialManager::Instance()) manager->CreateSequence(TALK);
        },
        TALK_DELAY);
    // The answer may come after the page is gone, so the callback goes through an ObjectRef.
    TutorialManager::CheckStep(STEP,
                               [self = Engine::ObjectRef<TutorialGallanListController>(this)](const auto&) {
                                   if (auto* page = self.Get()) page->setIsLoadingFinish(true);
                               });
}

void TutorialGallanListController::SetFocusObject() {
    auto* roster = _gallanTeamController.Get();
    // Needs the roster to be initialized: with no team, no character or no live cell it returns,
    // leaving the buttons as they were and adding no focus.
    if (!roster || roster->GallanTeamList().empty()) return;
    auto* team = roster->GallanTeamList().front().Get();
    if (!team || team->CharaList().empty()) return;
    auto* cell = team->CharaList().front().Get();
    if (!cell) return;
    if (auto* button = cell->GetComponent<ButtonBase>()) {
        // Listeners already on the button are dropped first, so that a tap runs just the one added
        // below.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] {
            if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(NEXT_PAGE);
        });
    }
    if (auto* manager = TutorialManager::Instance()) manager->AddFocusObject(cell);
}

}  // namespace Page::Gallan
