#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "QuestPageTest.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "app/AC.h"
#include "pages/quest/QuestStageDetailScene.h"
#include "pages/quest/QuestStageListStageItem.h"
#include "pages/quest/QuestTopScene.h"
#include "pages/quest/TutorialQuestDetailController.h"
#include "pages/quest/TutorialQuestListController.h"
#include "pages/quest/TutorialQuestTopController.h"
#include "scene/BootScene.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace {

using Components::Tutorial::TutorialManager;
using Page::Quest::TutorialQuestTopController;

// The first-run road's quest pages over the overlay, for a player still in the tutorial.
class TutorialQuestPagesTest : public QuestTest::QuestPageTest {
protected:
    void SetUp() override {
        QuestPageTest::SetUp();
        LocalData::User->tutorialAt = std::string();
        // Pages and the overlay drawn through the main camera, as the client draws them.
        DrawThroughMainCamera();
        overlay = Engine::Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE);
        ASSERT_NE(overlay, nullptr);
        manager = TutorialManager::Instance();
        ASSERT_NE(manager, nullptr);
        // As start-up readies it: its figures made, its explanation panels put away.
        bool ready = false;
        manager->Initialize([&] { ready = true; });
        // A second overlay of one run may find its figures made already and not call back.
        StepUntil([&] { return ready; }, 120);
    }
    void TearDown() override {
        if (overlay) Engine::Object::Destroy(overlay);
        Step(2);
        QuestPageTest::TearDown();
    }
    // The player's completed step is the last of the leading run of flags.
    void CompletedStep(int step) {
        auto row = std::make_shared<User::UserTutorial>();
        row->id = 1;
        row->flagIntroduction = step == 0 ? 0 : static_cast<int>((1u << step) - 1u);
        LocalData::User->Tutorial = {row};
    }
    Engine::GameObject* overlay = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(TutorialQuestPagesTest, TheQuestTopLeadsOnlyThroughTheDoorOfTheStepReached) {
    struct Case {
        int step;
        int talk;          // 0: none
        const char* door;  // the focused button, or none
        const char* next;  // where its tap leads
    };
    const Case cases[] = {
        {0, TutorialQuestTopController::PRACTICE_TALK, "LessonButton", "tutorial/quest_list"},
        {1, TutorialQuestTopController::PRACTICE_TALK, "LessonButton", "tutorial/quest_list"},
        {2, TutorialQuestTopController::PRACTICE_TALK, "LessonButton", "tutorial/quest_list"},
        {3, 0, nullptr, nullptr},
        {4, 0, nullptr, nullptr},
        {5, TutorialQuestTopController::REHEARSAL_TALK, "RehearsalButton", "tutorial/rehearsal_list"},
        {6, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        CompletedStep(c.step);
        if (!overlay) overlay = Engine::Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE);
        Step(2);
        manager = TutorialManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->ResetUIList();
        manager->sequenceId = 0;
        AppliSceneManager::Instance()->pageName.clear();
        auto* page = Open<TutorialQuestTopController>("tutorial/quest_top");
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 300));
        ASSERT_TRUE(page->_questTopScene);
        EXPECT_EQ(manager->sequenceId, c.talk);
        if (!c.door) {
            EXPECT_TRUE(manager->focusObjectList.empty());
        } else {
            ASSERT_EQ(manager->focusObjectList.size(), 1u);
            EXPECT_EQ(manager->focusObjectList[0]->Name(), c.door);
            if (c.step == 0) {
                Step(150);  // the talk's first line has been shown; the second points at the door
                Shot("tutorial_quest_top");
                // The button's own way on (the talk's lifting is the overlay's), with the overlay gone.
                auto* door = manager->focusObjectList[0].Get();
                Engine::Object::Destroy(overlay);
                overlay = nullptr;
                Step(2);
                ASSERT_TRUE(TapObject(door));
                EXPECT_EQ(PageName(), c.next) << "the door leads only along the road";
                AppliSceneManager::Instance()->AbortSceneTransition();
            }
        }
        Engine::Object::Destroy(page->GetGameObject());
        Step(5);
    }
}

}  // namespace

namespace {

using Page::Quest::TutorialQuestDetailController;

TEST_F(TutorialQuestPagesTest, TheStageDetailReportsStepTwoThenPointsAtTheTeamAndTheStart) {
    ASSERT_TRUE(api.SetTutorialAt(playerId, ""));
    api.EditGameState(playerId, [](Tools::DevGameState& game) {
        game.user["Tutorial"] = {{{"id", 1}, {"flagIntroduction", 1}, {"flagPortion", 0}}};
    });
    manager->sequenceId = 0;
    auto* page = Open<TutorialQuestDetailController>("tutorial/quest_detail");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isLoadingFinish()) << "until step 2 is answered";
    auto* scene = page->_questStageDetailScene.Get();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 600));
    EXPECT_EQ(Count("introduction/step"), 1);
    ASSERT_EQ(manager->focusObjectList.size(), 2u);
    EXPECT_EQ(manager->focusObjectList[0].Get(), scene->_teamArea.Get());
    EXPECT_EQ(manager->focusObjectList[1].Get(), scene->_startStageButon->GetGameObject());
    EXPECT_EQ(manager->sequenceId, TutorialQuestDetailController::TALK);
    Step(150);
    Shot("tutorial_stage_detail");

    // The talk lifts the start above the dim: the player taps it there.
    auto* start = scene->_startStageButon->GetGameObject();
    ASSERT_EQ(manager->activeObjectCacheList.size(), 1u);
    EXPECT_EQ(manager->activeObjectCacheList[0].Get(), start);
    ASSERT_TRUE(TapObject(start));
    EXPECT_EQ(PageName(), "tutorial/game") << "the start leads to the guided play, past the normal checks";
    EXPECT_EQ(Count("quest/main/prepare"), 0);
    AppliSceneManager::Instance()->AbortSceneTransition();
}

}  // namespace

namespace {

using Page::Quest::TutorialQuestListController;

TEST_F(TutorialQuestPagesTest, TheListTalksOnItsFirstChapter) {
    manager->sequenceId = 0;
    auto* page = Open<TutorialQuestListController>("tutorial/quest_list");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 600));
    ASSERT_EQ(manager->focusObjectList.size(), 1u) << "the first chapter shown";
    EXPECT_EQ(manager->sequenceId, TutorialQuestListController::CHAPTER_TALK);
    Step(150);
    Shot("tutorial_quest_list");

    // The lifted chapter opens the tutorial chapter's stages; after a pause the talk points at
    // the first one shown, whose tap leads to the tutorial's stage detail.
    auto* chapter = manager->focusObjectList[0].Get();
    ASSERT_TRUE(TapObject(chapter));
    ASSERT_TRUE(
        StepUntil([&] { return manager->sequenceId == TutorialQuestListController::STAGE_TALK; }, 600))
        << "the stage talk after the chapter's tap";
    ASSERT_EQ(manager->focusObjectList.size(), 1u) << "the first stage shown";
    auto* stage = manager->focusObjectList[0].Get();
    ASSERT_NE(stage, nullptr);
    EXPECT_NE(stage, chapter);
    // The stage it lifts is the one the detail and the guided play are of: a player told to pick
    // this stage is not shown another.
    auto* cell = stage->GetComponentInParent<Page::Quest::QuestStageListStageItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_stage.stageId, TutorialQuestDetailController::STAGE);
    Step(150);
    // Lifted, the cell keeps the size and place it has in the list (its placeholder's).
    ASSERT_EQ(manager->activeDummyCacheList.size(), 1u);
    auto* place = manager->activeDummyCacheList[0]->GetTransform();
    EXPECT_EQ(stage->GetTransform()->AsRect()->GetRect().size(), place->AsRect()->GetRect().size());
    EXPECT_EQ(stage->GetTransform()->Position(), place->Position());
    Shot("tutorial_quest_list_stage");
    ASSERT_TRUE(TapObject(stage));
    EXPECT_EQ(PageName(), "tutorial/quest_detail");
    AppliSceneManager::Instance()->AbortSceneTransition();
}

}  // namespace
