/*
 * Shows the normal stage detail inside the tutorial page and redirects its start button to the
 * guided play. Create makes the detail, fills it for the tutorial stage and then asks
 * TutorialManager to check the step. Loading finishes only in OnStepTaken, after the focus objects
 * and the talk have been handed over.
 */
#include "pages/quest/TutorialQuestDetailController.h"

#include <memory>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "pages/quest/QuestStageDetailScene.h"
#include "pages/quest/QuestTemplates.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/QuestParam.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Quest {

using Components::Tutorial::TutorialManager;
using QuestType = Zelvin::Game::EnumList::QuestType;

void TutorialQuestDetailController::Create() {
    BeginTutorialPage();
    setIsLoadingFinish(false);
    if (auto* page = Engine::Instantiate(QUEST_STAGE_DETAIL_TEMPLATE, GetTransform())) {
        page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _pageObject = page;
        _questStageDetailScene = page->GetComponent<QuestStageDetailScene>();
    }
    if (auto* scene = _questStageDetailScene.Get()) {
        auto param = std::make_shared<SceneChangeParam::QuestParam>();
        param->chapterId = CHAPTER;
        param->stageId = STAGE;
        param->questType = QuestType::TUTORIAL;
        scene->Initialize(param, {});
        if (auto* start = scene->_startStageButon.Get()) {
            // The listeners are cleared after Initialize, so one it may have added goes too, and
            // the tap does nothing but open GAME_PAGE.
            start->onClick.RemoveAllListeners();
            start->onClick.AddListener([] {
                if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(GAME_PAGE);
            });
        }
    }
    TutorialManager::CheckStep(STEP,
                               [self = Engine::ObjectRef<TutorialQuestDetailController>(this)](const auto&) {
                                   // The answer may come after the page is gone, so the page is
                                   // reached through a reference that is checked first.
                                   if (auto* page = self.Get()) page->OnStepTaken();
                               });
}

void TutorialQuestDetailController::OnStepTaken() {
    if (auto* manager = TutorialManager::Instance()) {
        if (auto* scene = _questStageDetailScene.Get()) {
            manager->AddFocusObject(scene->_teamArea.Get());
            if (auto* start = scene->_startStageButon.Get()) manager->AddFocusObject(start->GetGameObject());
        }
        manager->CreateSequence(TALK, TALK_DELAY);
    }
    // This stands outside the manager check, so loading ends even when no talk can be shown.
    setIsLoadingFinish(true);
}

}  // namespace Page::Quest
