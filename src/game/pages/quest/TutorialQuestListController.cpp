/*
 * Leads the player through the normal chapter and stage list in two guided taps. Create makes the
 * list and waits for its preparation; OnPrepared then builds the tutorial quest's lists and points
 * at the first chapter. That tap runs OnChapterTap, which opens the stage list and, after a short
 * wait, lets FocusFirstStage point at the first stage. The stage's tap leaves for DETAIL_PAGE.
 * Both taps work by replacing the listeners on cells the lists have already made.
 */
#include "pages/quest/TutorialQuestListController.h"

#include <memory>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "app/AC.h"
#include "model/Quest.h"
#include "pages/quest/QuestChapterAndStageListScene.h"
#include "pages/quest/QuestChapterList.h"
#include "pages/quest/QuestChapterListItem.h"
#include "pages/quest/QuestStageList.h"
#include "pages/quest/QuestStageListStageItem.h"
#include "pages/quest/QuestTemplates.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/QuestParam.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Quest {

using Components::Tutorial::TutorialManager;
using QuestType = Zelvin::Game::EnumList::QuestType;

namespace {

// The first cell a list shows, as a cell of type `Cell`; none when it shows none.
template <class Cell>
Cell* FirstShown(Platform::Scroller::Scroller* scroller) {
    if (!scroller) return nullptr;
    // Null views and views without a `Cell` component are passed over. If the first view is
    // another kind of row and the second has a `Cell`, the second one's is returned.
    for (auto* view : scroller->ActiveCellViews())
        if (auto* cell = view ? view->GetComponent<Cell>() : nullptr) return cell;
    return nullptr;
}

}  // namespace

void TutorialQuestListController::Create() {
    BeginTutorialPage();
    setIsLoadingFinish(false);
    if (auto* page = Engine::Instantiate(QUEST_CHAPTER_AND_STAGE_LIST_TEMPLATE, GetTransform())) {
        page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _pageObject = page;
        _questListScene = page->GetComponent<QuestChapterAndStageListScene>();
    }
    auto* scene = _questListScene.Get();
    if (!scene) {
        // Without the list scene OnPrepared would not run, so loading is ended here instead.
        setIsLoadingFinish(true);
        return;
    }
    // CreateUi waits for this callback, so the lists are built only after the preparation has
    // reported back.
    scene->Preparation([self = Engine::ObjectRef<TutorialQuestListController>(this)] {
        if (auto* page = self.Get()) page->OnPrepared();
    });
}

void TutorialQuestListController::OnPrepared() {
    auto* scene = _questListScene.Get();
    if (!scene) return;
    auto param = std::make_shared<SceneChangeParam::QuestParam>();
    param->questType = QuestType::TUTORIAL;
    scene->CreateUi(param);
    // The list installs its own back key; the tutorial's stays.
    const Engine::ObjectRef<TutorialQuestListController> self(this);
    if (auto* navigator = AppliSceneManager::Instance())
        navigator->onNativeBackButton = [self] {
            if (auto* page = self.Get()) page->OnNativeBackButton();
        };
    auto* chapters = scene->_questChapterList.Get();
    if (auto* cell = FirstShown<QuestChapterListItem>(chapters ? chapters->ChapterListScroller() : nullptr)) {
        if (auto* button = cell->_clickable.Get()) {
            // The cell exists only after CreateUi, so its listeners are replaced here. The tap
            // then goes through OnChapterTap, which adds the tutorial's steps to the opening of
            // the stage list.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self] {
                if (auto* page = self.Get()) page->OnChapterTap();
            });
            if (auto* manager = TutorialManager::Instance()) manager->AddFocusObject(button->GetGameObject());
        }
    }
    if (auto* manager = TutorialManager::Instance()) manager->CreateSequence(CHAPTER_TALK, TALK_DELAY);
    setIsLoadingFinish(true);
}

void TutorialQuestListController::OnChapterTap() {
    if (auto* manager = TutorialManager::Instance()) {
        // The chapter's focus is dropped before the stage list opens; FocusFirstStage later adds
        // the stage button as the new target.
        manager->ResetFocus();
        manager->Hide();
    }
    auto* scene = _questListScene.Get();
    if (!scene) return;
    // The chapter is made by hand, with just its id and quest type filled in, instead of being
    // read from the tapped cell.
    Logic::Quest chapter;
    chapter.chapterId = CHAPTER;
    chapter.questType = QuestType::TUTORIAL;
    scene->ShowStageList(QuestType::TUTORIAL, chapter);
    // A pausable wait: the list's animation has put its cells in place by then.
    AC::Instance()->SetTimeout(
        [self = Engine::ObjectRef<TutorialQuestListController>(this)] {
            if (auto* page = self.Get()) page->FocusFirstStage();
        },
        TALK_DELAY);
}

void TutorialQuestListController::FocusFirstStage() {
    auto* scene = _questListScene.Get();
    auto* stages = scene ? scene->_questStageList.Get() : nullptr;
    auto* cell = FirstShown<QuestStageListStageItem>(stages ? stages->StageListScroller() : nullptr);
    auto* button = cell ? cell->_clickable.Get() : nullptr;
    // Without a shown stage there is nowhere to lead.
    if (!button) return;
    // From here the stage's tap opens the tutorial's own detail page and nothing else.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] {
        if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(DETAIL_PAGE);
    });
    if (auto* manager = TutorialManager::Instance()) {
        manager->AddFocusObject(button->GetGameObject());
        manager->CreateSequence(STAGE_TALK);
    }
}

}  // namespace Page::Quest
