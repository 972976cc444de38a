/*
 * Opens the stage list as a player would see it and checks which stages are locked, what a tap on
 * a cell does and how a failed thumbnail is retried. Each test picks a player state, or keeps the
 * fixture's rehearsalReady, before the page opens, then steps frames until loading ends. Cells are
 * then found by stage id among the active ones, and taps are judged by the open popups or by the
 * parameter of the requested page change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "RehearsalPageTest.h"
#include "UI/Text.h"
#include "pages/rehearsal/RehearsalListScene.h"
#include "scene/params/RehearsalParam.h"
#include "ui/ButtonBase.h"

namespace {

using Page::Rehearsal::RehearsalListScene;
using RehearsalTest::RehearsalPageTest;
using SceneChangeParam::RehearsalParam;

class RehearsalListTest : public RehearsalPageTest {
protected:
    // Returns null only when the page itself could not be opened. A page that never finishes
    // loading is reported but still returned, so callers test just the pointer.
    RehearsalListScene* OpenList() {
        auto* page = Open<RehearsalListScene>("rehearsal/list");
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 600)) << "the list never showed";
        Step(30);  // the slide-in
        return page;
    }
    // Gives null when no active cell shows the stage, since Cells leaves out inactive and unbound
    // ones.
    static Page::Rehearsal::RehearsalListItem* Cell(RehearsalListScene& page, int stageId) {
        for (auto* cell : Cells(*page.RehearsalListScroller()))
            if (cell->_stageMaster.id == stageId) return cell;
        return nullptr;
    }
};

TEST_F(RehearsalListTest, ShowsEveryMainStageAndOpensTheSecondAtFiftyWinsOfTheFirst) {
    struct Case {
        const char* state;
        bool secondLocked;
        const char* nextLevel;
    };
    // The first stage's next level tells its wins: 50 means 49 are won, so the second stage is
    // still locked, while 51 means the fiftieth is won and it opens. The third stays locked in
    // both cases.
    for (const Case& c : {Case{"rehearsalReady", true, "50"}, Case{"rehearsalOpen", false, "51"}}) {
        SCOPED_TRACE(c.state);
        UsePlayer(c.state);
        auto* page = OpenList();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->_stageList.size(), 3u);
        auto* first = Cell(*page, 1);
        auto* second = Cell(*page, 2);
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(first->_lockedView->ActiveSelf());
        EXPECT_EQ(second->_lockedView->ActiveSelf(), c.secondLocked);
        EXPECT_TRUE(Cell(*page, 3)->_lockedView->ActiveSelf());
        EXPECT_EQ(first->_levelText->GetText(), c.nextLevel);
        // Cells searches every object, not just this page's, so the first case's page must be gone
        // before the second opens.
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

TEST_F(RehearsalListTest, CountsDownOnlyWhereARaidRuns) {
    UsePlayer("rehearsalOpen");
    auto* page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_FALSE(Cell(*page, 1)->_remainingTimeArea->ActiveInHierarchy());
    auto* running = Cell(*page, 2);
    EXPECT_TRUE(running->_remainingTimeArea->ActiveInHierarchy());
    EXPECT_EQ(running->_levelText->GetText(), "1");
    Shot("rehearsal_list");
}

TEST_F(RehearsalListTest, ALockedStageExplainsItsRuleAndAnOpenOneLeadsToItsDetail) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TestSupport::TapWhenReachable(Cell(*page, 3)->GetGameObject()));
    Step(20);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front().title, "解放条件");
    EXPECT_EQ(popups.front().text, "「第2幕」の Lv.50 をクリアする");
    Shot("rehearsal_list_locked_popup");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    EXPECT_EQ(PageName(), "") << "a locked stage goes nowhere";

    ASSERT_TRUE(TestSupport::TapWhenReachable(Cell(*page, 1)->GetGameObject()));
    Step(2);
    auto param = ChangedWith<RehearsalParam>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->stageId, 1);
    EXPECT_EQ(param->eventId, 0);
}

TEST_F(RehearsalListTest, AThumbnailThatFailsOffersARetryThatCompletesThePage) {
    const std::string second = Page::Rehearsal::RehearsalStaticClass::GetRehearsalStageThumbnailPath(0, 2);
    // The picture has to be missing before the page opens. The test uses Open rather than
    // OpenList, because loading cannot finish until the retry.
    bundles.bundles.erase(second);
    auto* page = Open<RehearsalListScene>("rehearsal/list");
    ASSERT_TRUE(page);
    Step(20);
    EXPECT_FALSE(page->isLoadingFinish());
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front().title, "エラー");
    AddPicture(second);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 600));
    EXPECT_EQ(std::count(bundles.requests.begin(), bundles.requests.end(), second), 3)
        << "asked once in the batch, once on the retry, once by its cell";
}

}  // namespace
