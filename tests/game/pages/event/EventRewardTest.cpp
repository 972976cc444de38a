/*
 * Opens the event reward page on one of its tabs and checks the point rewards, the ranking bands
 * and the ranking list. SetUp supplies the master rows and a player with 500 points, OpenTab opens
 * the page and waits for it, and CellAt finds the cell that shows a given data row. The ranking
 * tests build their answers with Rows and set them before the request that should receive them.
 * They call Settle before reading the list, because the answer arrives later than the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/RectTransform.h"
#include "EventPageTest.h"
#include "OpenPopups.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/records/DTOEventRankingReward.h"
#include "pages/event/EventRewardCells.h"
#include "pages/event/EventRewardControllers.h"
#include "pages/event/EventRewardScene.h"
#include "scene/params/EventRewardParam.h"

namespace {

using EventTest::EventPageTest;
using Page::Event::EventRewardScene;
using PageType = Zelvin::Game::EnumList::EventRewardPageType;

class EventRewardTest : public EventPageTest {
protected:
    void SetUp() override {
        EventPageTest::SetUp();
        // The thresholds are 100 and 500 points; the second equals what the player holds, to test
        // the border.
        master.Put<DTO::DTOEventPointReward>("event/point/reward/5",
                                             {{1, 100, 1, 0, 10, "", "", 1}, {2, 500, 1, 0, 20, "", "", 1}});
        // The braces zero every field not set below, so only the first three of the five reward
        // slots hold anything.
        DTO::DTOEventRankingReward band{};
        band.id = 1;
        band.startRank = 1;
        band.endRank = 10;
        band.assetId1 = band.assetId2 = band.assetId3 = 1;
        band.assetNumber1 = band.assetNumber2 = band.assetNumber3 = 100;
        master.Put<DTO::DTOEventRankingReward>("event/ranking/reward/5", {band});
        auto status = std::make_shared<::User::EventStatus>();
        status->point = 500;
        LocalData::User->Event = std::make_shared<::User::UserEvent>();
        LocalData::User->Event->Status.push_back(status);
        // The ranking tests hand the same id to Rows, so a row marked as the player's really
        // belongs to this player.
        LocalData::User->playerId = playerId;
        auto* area = Engine::GameObject::CreateUI("Area");
        AppliEventManager::SetStoryEventBanner(area->GetTransform(), nullptr);
    }
    // Returns null when the page does not open. A load longer than 300 steps is recorded as a
    // failure, but the page is still returned.
    EventRewardScene* OpenTab(PageType tab) {
        auto param = std::make_shared<SceneChangeParam::EventRewardParam>();
        param->pageType = tab;
        auto* page = Open<EventRewardScene>("event/reward", param);
        if (page) {
            EXPECT_TRUE(StepUntil([page] { return page->isLoadingFinish(); }, 300));
        }
        Step(5);
        return page;
    }
    // `count` ranking rows from rank `first`; the player's at `mine` (-1: none).
    static std::string Rows(int first, int count, int mine, const std::string& me, int trophy = 0) {
        // `mine` counts rows from 0 and is not a rank: with `first` at 1, a `mine` of 50 is rank
        // 51. Scores fall as ranks rise, so rank 1 gets 99999 and rank 2 gets 99998. The nickname
        // carries markup on purpose, for the test that names are shown as plain text.
        std::string rows;
        for (int i = 0; i < count; ++i) {
            const int rank = first + i;
            if (!rows.empty()) rows += ",";
            rows += R"({"id":)" + std::to_string(rank) + R"(,"score":)" + std::to_string(100000 - rank) +
                    R"(,"rank":)" + std::to_string(rank) + R"(,"user":{"playerId":")" +
                    (i == mine ? me : "npc-" + std::to_string(rank)) +
                    R"(","nickName":"<b>名前</b>","trophyId1":)" + std::to_string(trophy) + "}}";
        }
        return R"({"Ranking":{"EventPoint":[)" + rows + "]}}";
    }
    // Matches by position in the data, counted from 0. A cell that is not active is passed over
    // even if its index still fits, so a row that is not on show gives null.
    template <class Cell>
    static Cell* CellAt(EventRewardScene& page, int dataIndex) {
        for (auto* cell : page.GetGameObject()->GetComponentsInChildren<Cell>())
            if (cell->dataIndex == dataIndex && cell->GetGameObject()->ActiveInHierarchy()) return cell;
        return nullptr;
    }
};

// The player's 500 points meet the 500 threshold exactly, and both rewards have to show as
// obtained.
TEST_F(EventRewardTest, AThresholdOfExactlyThePointsIsReached) {
    auto* page = OpenTab(PageType::POINT_REWARD);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_userPoint->GetText(), "500pt");
    // Nothing in this test gives the player a rank, so a dash stands in for it.
    EXPECT_EQ(page->_userRanking->GetText(), "-");
    EXPECT_FALSE(page->_rankingJumpButton->ActiveSelf());
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        auto* cell = CellAt<Page::Event::PointRewardCell>(*page, index);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->_getObj->ActiveSelf());
        EXPECT_FALSE(cell->_pickupMask->ActiveSelf()) << "a reached pickup shows no pickup mark";
    }
    EXPECT_EQ(CellAt<Page::Event::PointRewardCell>(*page, 1)->_pointText->GetText(), "500pt");
}

TEST_F(EventRewardTest, ABandWithThreeRewardsHidesTheLastTwoSlots) {
    auto* page = OpenTab(PageType::RANKING_REWARD);
    ASSERT_NE(page, nullptr);
    auto* cell = CellAt<Page::Event::RankingRewardCell>(*page, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_rankText->GetText(), "1~10位");
    // The frame and the name of a slot go together: indexes 0 to 2 are shown, 3 and 4 hidden.
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell->_iconFrames[i]->ActiveSelf(), i < 3);
        EXPECT_EQ(cell->_itemNames[i]->GetGameObject()->ActiveSelf(), i < 3);
    }
}

// Opening the tab asks for page 1 with myRank set. The presses then ask for pages 1, 2 and 3
// without it, and the fourth returns to the player's own page. That one is posted as page 1 too,
// so only myRank tells it from the first press.
TEST_F(EventRewardTest, TheJumpButtonCyclesThePagesBackToThePlayers) {
    api.SetExactPayload("eventstory/ranking", Rows(1, 3, -1, playerId));
    auto* page = OpenTab(PageType::RANKING);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Settle());
    struct Press {
        // Compared after the press, so it names the list just asked for and not the one that comes
        // next.
        const char* label;
        int page;
        bool myRank;
    };
    const Press presses[] = {
        {"▼ 1位〜", 1, false}, {"▼ 101位〜", 2, false}, {"▼ 1001位〜", 3, false}, {"▼ 自分", 1, true}};
    auto post = LastPost("eventstory/ranking");
    EXPECT_EQ(post.value("page", 0), 1);
    EXPECT_TRUE(post.value("myRank", false));
    EXPECT_EQ(post.value("type", std::string()), "EventPoint");
    for (const auto& press : presses) {
        SCOPED_TRACE(press.label);
        Step(15);
        ASSERT_TRUE(TestSupport::TapWhenReachable(page->_rankingJumpButton.Get()));
        ASSERT_TRUE(Settle());
        post = LastPost("eventstory/ranking");
        EXPECT_EQ(post.value("page", 0), press.page);
        EXPECT_EQ(post.value("myRank", false), press.myRank);
        EXPECT_EQ(page->_rankingJumpButton->GetComponentInChildren<Engine::Text>()->GetText(), press.label);
    }
    // One request from opening the tab and one for each of the four presses.
    EXPECT_EQ(Count("eventstory/ranking"), 5);
}

// The player is row 50 of 100, which leaves rows on both sides, so neither end of the list limits
// the scrolling.
TEST_F(EventRewardTest, ThePlayersRowSitsAFifthDownTheView) {
    api.SetExactPayload("eventstory/ranking", Rows(1, 100, 50, playerId));
    auto* page = OpenTab(PageType::RANKING);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Settle());
    Step(5);
    auto* cell = CellAt<Page::Event::RankingCell>(*page, 50);
    ASSERT_NE(cell, nullptr);
    const auto view = page->_rankingController->scroller->GetTransform()->AsRect()->WorldRect();
    const auto row = cell->GetTransform()->AsRect()->WorldRect();
    // The rectangle's y is its lower edge, so the top is y plus the height.
    const float viewTop = view.y + view.height;
    // The row's slot starts a fifth of the view below its top (the slot is the cell's height).
    const float slotTop = row.y + row.height / 2.0f + Page::Event::RankingController::CELL_HEIGHT / 2.0f;
    // In a view 500 high, the slot would have to start 100 below the top, give or take 2.
    EXPECT_NEAR(viewTop - slotTop, 0.2f * view.height, 2.0f);
    EXPECT_EQ(cell->_rankNum->GetText(), "51");
    EXPECT_FALSE(cell->_userName->supportRichText) << "another player's name is not markup";
    EXPECT_EQ(cell->_userName->GetText(), "<b>名前</b>");
    Shot("event_ranking_myrank");
}

// The rows start at rank 2, so index 1 is rank 3 and takes the third image, while index 2 is rank
// 4 and shows a number. The second half loads another page into the list to see that nothing of
// the first is left behind.
TEST_F(EventRewardTest, TheTopThreeShowImagesAndReusedCellsDropOldTitles) {
    api.SetExactPayload("eventstory/ranking", Rows(2, 5, -1, playerId, 7));
    auto* page = OpenTab(PageType::RANKING);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Settle());
    Step(5);
    auto* third = CellAt<Page::Event::RankingCell>(*page, 1);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->_rankImg->GetGameObject()->ActiveSelf());
    EXPECT_EQ(third->_rankImg->GetSprite(), third->_rankImages[2]);
    EXPECT_FALSE(third->_rankText->ActiveSelf());
    auto* fourth = CellAt<Page::Event::RankingCell>(*page, 2);
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(fourth->_rankImg->GetGameObject()->ActiveSelf());
    EXPECT_EQ(fourth->_rankNum->GetText(), "4");
    EXPECT_TRUE(fourth->_images[0]->GetGameObject()->ActiveSelf());

    // The next page's players have no titles: the same cells show none.
    api.SetExactPayload("eventstory/ranking", Rows(101, 5, -1, playerId, 0));
    Step(15);
    ASSERT_TRUE(TestSupport::TapWhenReachable(page->_rankingJumpButton.Get()));
    ASSERT_TRUE(Settle());
    Step(5);
    auto* reused = CellAt<Page::Event::RankingCell>(*page, 2);
    ASSERT_NE(reused, nullptr);
    // Index 2 of a page that starts at rank 101.
    EXPECT_EQ(reused->_rankNum->GetText(), "103");
    EXPECT_FALSE(reused->_images[0]->GetGameObject()->ActiveSelf());
    // The old picture has to be cleared as well as hidden.
    EXPECT_EQ(reused->_images[0]->GetSprite(), nullptr);
}

// The two answers differ in length, three rows against one, so the size of the list tells which
// answer it took.
TEST_F(EventRewardTest, AnAnswerOvertakenByALaterPageIsDropped) {
    api.SetExactPayload("eventstory/ranking", Rows(1, 3, -1, playerId));
    auto* page = OpenTab(PageType::RANKING);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Settle());
    // The first page's answer is held; the next page, asked meanwhile (the connecting overlay keeps
    // taps off, so straight from the list), comes at once with a single row.
    server.InjectFault(Tools::DevFault::Stall("*eventstory/ranking*", 1.0));
    auto* list = page->_rankingController.Get();
    list->ShowList(1);
    Step(15);
    // Changed only after the first request has had 15 steps to go out, so that the single row
    // belongs to the second.
    api.SetExactPayload("eventstory/ranking", Rows(101, 1, -1, playerId));
    list->ShowList(2);
    ASSERT_TRUE(StepUntil([page] { return page->_rankingController->RankingList().size() == 1; }, 600));
    // Back to three rows for the held answer: if the list took it after all, its size would become
    // 3.
    api.SetExactPayload("eventstory/ranking", Rows(1, 3, -1, playerId));
    // Waits the held answer out; a check made before it arrives would pass without testing
    // anything.
    ASSERT_TRUE(Settle());
    Step(30);
    EXPECT_EQ(page->_rankingController->RankingList().size(), 1u);
}

// The time lies after END and before COMPLETION, so the page still opens while the ranking is
// closed. It has to be set before the page opens, as the ranking text is checked right after
// loading.
TEST_F(EventRewardTest, AfterTheEndTheRankingTabIsRefused) {
    SetTime("2030-01-22 12:00:00");
    auto* page = OpenTab(PageType::POINT_REWARD);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_userRanking->GetText(), "ランキング集計中");
    Step(15);
    ASSERT_TRUE(TestSupport::TapWhenReachable(page->_rankingButton.Get()));
    Step(10);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.back().title, "ランキング集計中");
    // The refused tap leaves the page on its tab and sends no ranking request.
    EXPECT_EQ(page->_currentPage, PageType::POINT_REWARD);
    EXPECT_EQ(Count("eventstory/ranking"), 0);
}

}  // namespace
