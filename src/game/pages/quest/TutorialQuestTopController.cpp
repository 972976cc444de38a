/*
 * Shows the normal quest top inside the tutorial page and turns one of its doors into the next
 * tutorial step. Create makes the page and runs its Initialize; once that reports back, OnReady
 * picks the door from the user's completed step, and LeadOn redirects it and starts the talk.
 */
#include "pages/quest/TutorialQuestTopController.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/quest/QuestTemplates.h"
#include "pages/quest/QuestTopScene.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Quest {

using Components::Tutorial::TutorialManager;
using TutorialStep = Zelvin::Game::EnumList::TutorialStep;

void TutorialQuestTopController::Create() {
    BeginTutorialPage();
    setIsLoadingFinish(false);
    if (auto* page = Engine::Instantiate(QUEST_TOP_TEMPLATE, GetTransform())) {
        page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _pageObject = page;
        _questTopScene = page->GetComponent<QuestTopScene>();
    }
    auto* scene = _questTopScene.Get();
    if (!scene) {
        // Without the scene no callback will come, so loading is ended here.
        setIsLoadingFinish(true);
        return;
    }
    scene->Initialize([self = Engine::ObjectRef<TutorialQuestTopController>(this)] {
        if (auto* page = self.Get()) page->OnReady();
    });
}

void TutorialQuestTopController::OnReady() {
    auto* scene = _questTopScene.Get();
    // With no user the step counts as NONE, which leads to the lessons like the two quest steps
    // below.
    const auto step = LocalData::User ? LocalData::User->GetCompleteTutorialStep() : TutorialStep::NONE;
    if (scene) {
        switch (step) {
            case TutorialStep::NONE:
            case TutorialStep::TO_QUEST_LIST:
            case TutorialStep::TO_QUEST_DETAIL:
                LeadOn(scene->_lessonButton.Get(), QUEST_LIST_PAGE, PRACTICE_TALK);
                break;
            case TutorialStep::REHEARSAL_STORY:
                LeadOn(scene->_rehearsalButton.Get(), REHEARSAL_LIST_PAGE, REHEARSAL_TALK);
                break;
            // At other steps the doors keep the listeners Initialize gave them, and no talk
            // starts.
            default:
                break;
        }
    }
    setIsLoadingFinish(true);
}

void TutorialQuestTopController::LeadOn(ButtonBase* button, const char* page, int talk) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The lambda keeps the bare pointer, so `page` must outlive the button's listener; the callers
    // pass string constants, which do.
    button->onClick.AddListener([page] {
        if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(page);
    });
    if (auto* manager = TutorialManager::Instance()) {
        manager->AddFocusObject(button->GetGameObject());
        manager->CreateSequence(talk);
    }
}

}  // namespace Page::Quest
