#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "RehearsalPageTest.h"
#include "Scroller/Scroller.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "app/AC.h"
#include "pages/rehearsal/RehearsalDetailScene.h"
#include "pages/rehearsal/RehearsalListScene.h"
#include "pages/rehearsal/TutorialRehearsalDetailController.h"
#include "pages/rehearsal/TutorialRehearsalListController.h"
#include "scene/BootScene.h"
#include "scene/params/RehearsalParam.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace {

using Components::Tutorial::TutorialManager;
using Page::Rehearsal::TutorialRehearsalDetailController;
using Page::Rehearsal::TutorialRehearsalListController;
using SceneChangeParam::RehearsalParam;

// The tutorial's rehearsal pages over the overlay, for a player still in the tutorial.
class TutorialRehearsalTest : public RehearsalTest::RehearsalPageTest {
protected:
    void SetUp() override {
        RehearsalPageTest::SetUp();
        LocalData::User->tutorialAt = std::string();
        ASSERT_TRUE(api.SetTutorialAt(playerId, ""));
        DrawThroughMainCamera();
        overlay = Engine::Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE);
        ASSERT_NE(overlay, nullptr);
        manager = TutorialManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        if (overlay) Engine::Object::Destroy(overlay);
        Step(2);
        RehearsalPageTest::TearDown();
    }

    Engine::GameObject* overlay = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(TutorialRehearsalTest, TheListTalksAndItsFirstCellLeadsToStageOneWhateverItShows) {
    auto* page = Open<TutorialRehearsalListController>("tutorial/rehearsal_list");
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 600));
    auto* scroller = page->_pageCtrl->RehearsalListScroller();
    auto* first = scroller->GetCellViewAtDataIndex(0);
    ASSERT_TRUE(first);
    ASSERT_EQ(manager->focusObjectList.size(), 1u);
    EXPECT_EQ(manager->focusObjectList[0].Get(), first->GetGameObject());
    EXPECT_EQ(manager->sequenceId, TutorialRehearsalListController::TALK);
    Step(30);
    Shot("tutorial_rehearsal_list");

    // The back key asks about the title instead of going back.
    TestSupport::PressBack();
    Step(20);
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front().text, "タイトルに戻りますか？");
    ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
    Step(30);

    // Whatever the first cell shows, it leads to the tutorial detail of stage 1.
    auto* cell = dynamic_cast<Page::Rehearsal::RehearsalListItem*>(first);
    ASSERT_TRUE(cell);
    cell->_stageMaster.id = 3;
    // The cell's own way on (the talk's lifting is the overlay's): with the overlay gone.
    Engine::Object::Destroy(overlay);
    overlay = nullptr;
    Step(2);
    ASSERT_TRUE(TapObject(first->GetGameObject()));
    auto param = ChangedWith<RehearsalParam>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->stageId, 1);
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "tutorial/rehearsal_detail");
}

TEST_F(TutorialRehearsalTest, TheDetailFocusesTheStartWhichReportsTheStepAndTurnsTheOverlayOff) {
    auto param = std::make_shared<RehearsalParam>();
    param->stageId = 1;
    auto* page = Open<TutorialRehearsalDetailController>("tutorial/rehearsal_detail", param);
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 600));
    auto* detail = page->_pageCtrl.Get();
    ASSERT_TRUE(detail);
    EXPECT_EQ(manager->sequenceId, TutorialRehearsalDetailController::TALK);
    ASSERT_FALSE(manager->focusObjectList.empty());
    EXPECT_EQ(manager->focusObjectList.back().Get(), detail->StartButton()->GetGameObject());
    Step(30);
    Shot("tutorial_rehearsal_detail");

    // The start's own way on (the talk's lifting is the overlay's): with the overlay's cover and
    // explanation put away, the overlay object itself still there for the start to turn off.
    auto* overlayRoot = manager->GetGameObject()->GetTransform();
    for (int i = 0; i < overlayRoot->ChildCount(); ++i)
        overlayRoot->GetChild(i)->GetGameObject()->SetActive(false);
    Step(2);
    ASSERT_TRUE(TapOn(detail->StartButton()));
    Settle();
    EXPECT_FALSE(manager->GetGameObject()->ActiveSelf()) << "the start turned the overlay off";
    EXPECT_EQ(Count("introduction/step"), 1);
    EXPECT_EQ(Count("battle/main/play"), 0) << "the tutorial reports its step instead of playing";
}

}  // namespace
