/*
 * Opens the two character pages a new player is led through, and checks what each puts in focus in
 * the tutorial overlay and when its talk begins. SetUp makes the player a tutorial player, then
 * creates the overlay, so TutorialManager exists before a page opens and the pages' effects can be
 * read from its focusObjectList and sequenceId. Each test opens one page, checks its state at
 * once, and steps frames to the moment the talk is due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "GallanPagesTest.h"
#include "Scroller/Scroller.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "app/AC.h"
#include "pages/gallan/GallanLoveStoryScrollController.h"
#include "pages/gallan/GallanMemoryController.h"
#include "pages/gallan/GallanTeam.h"
#include "pages/gallan/GallanTeamController.h"
#include "pages/gallan/TutorialGallanController.h"
#include "pages/gallan/TutorialGallanListController.h"
#include "scene/BootScene.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace {

using Components::Tutorial::TutorialManager;
using Page::Gallan::TutorialGallanController;
using Page::Gallan::TutorialGallanListController;

// The tutorial's two character pages over the overlay, for a player still in the tutorial.
class TutorialGallanTest : public GallanTest::GallanPagesTest {
protected:
    void SetUp() override {
        GallanPagesTest::SetUp();
        // The base SetUp marks the tutorial as done on the server, and its answers carry that
        // time. Both the local player and the server's must therefore be cleared, or the next
        // answer would end the tutorial for the client.
        LocalData::User->tutorialAt = std::string();
        ASSERT_TRUE(api.SetTutorialAt(playerId, ""));
        // Pages and the overlay drawn through the main camera, as the client draws them.
        DrawThroughMainCamera();
        overlay = Engine::Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE);
        ASSERT_NE(overlay, nullptr);
        manager = TutorialManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // Null when a test has destroyed the overlay itself. The two frames let the destruction
        // take effect before the base takes its own things down.
        if (overlay) Engine::Object::Destroy(overlay);
        Step(2);
        GallanPagesTest::TearDown();
    }
    // Frames of the fixed 1/60 s step in `seconds`.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    Engine::GameObject* overlay = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(TutorialGallanTest, TheRosterTalksAfterATenthOfASecondAndItsFirstCellLeadsOn) {
    auto* page = Open<TutorialGallanListController>("tutorial/gallan_list");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isLoadingFinish()) << "until step 8 is answered";
    ASSERT_TRUE(page->_gallanTeamController);
    auto* roster = page->_gallanTeamController.Get();
    ASSERT_EQ(roster->GallanTeamList().size(), 4u);
    auto* first = roster->GallanTeamList()[0]->CharaList()[0].Get();
    ASSERT_EQ(manager->focusObjectList.size(), 1u);
    EXPECT_EQ(manager->focusObjectList[0].Get(), first);

    // A tenth of a second is 6 frames: after 4 the talk must not have begun, after 8 it must have,
    // which leaves two frames of slack on either side.
    Step(Frames(0.1f) - 2);
    EXPECT_NE(manager->sequenceId, TutorialGallanListController::TALK);
    Step(4);
    EXPECT_EQ(manager->sequenceId, TutorialGallanListController::TALK);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page->isLoadingFinish());
    EXPECT_EQ(Count("introduction/step"), 1);
    Shot("tutorial_gallan_list");

    // The cell's own way on (the talk's lifting is the overlay's): with the overlay gone, the
    // first cell opens the tutorial's memory page, not the memory page "gallan".
    Engine::Object::Destroy(overlay);
    // Cleared so that TearDown does not destroy it a second time.
    overlay = nullptr;
    Step(2);
    ASSERT_TRUE(TapObject(first));
    EXPECT_EQ(ChangedTo(), "tutorial/gallan");
    AbortChange();
}

TEST_F(TutorialGallanTest, TheMemoryPageFocusesItsFirstLoveStoryAfterHalfASecond) {
    auto* page = Open<TutorialGallanController>("tutorial/gallan");
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->_pageCtrl);
    EXPECT_TRUE(manager->focusObjectList.empty());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page->isLoadingFinish()) << "ready once the memory page is";
    EXPECT_EQ(page->_pageCtrl->_selectedIndex, 0);
    // These 30 frames count from the page being ready, not from its opening.
    Step(Frames(0.5f));
    EXPECT_EQ(manager->sequenceId, TutorialGallanController::TALK);
    auto* list = page->_pageCtrl->StoryListController();
    ASSERT_TRUE(list);
    ASSERT_EQ(manager->focusObjectList.size(), 1u);
    EXPECT_EQ(manager->focusObjectList[0].Get(), list->scroller->GetCellViewAtDataIndex(0)->GetGameObject());
    EXPECT_EQ(list->scroller->ScrollPosition(), 0.0f) << "the tutorial list stays at its top";
    EXPECT_TRUE(TestSupport::OpenPopups().empty()) << "no offer of the first story";
}

}  // namespace
