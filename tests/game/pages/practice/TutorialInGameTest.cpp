/*
 * Opens the tutorial battle page under a live talk overlay and walks it through four turns,
 * checking which explanation runs, which cards are in focus and whether the play is paused. The
 * fixture prepares the player and the overlay; the test then drives the shared InGameState by hand
 * with status changes and the count-up event, and reads the results from the TutorialManager and
 * the page. The order within a turn matters: start, in progress, count-up, end of the talk, turn
 * end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QuestPageTest.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/TutorialInGameController.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace {

using Components::Tutorial::TutorialManager;
using Page::Practice::TutorialInGameController;
using Status = InGameState::InGameStatus;
using Json = nlohmann::ordered_json;

// The guided play over the overlay, for a player whose first two tutorial steps are done.
class TutorialInGameTest : public QuestTest::QuestPageTest {
protected:
    void SetUp() override {
        QuestPageTest::SetUp();
        UsePlayer("questReady", [](Json& user) {
            user["tutorialAt"] = "";
            user["Tutorial"] = {{{"id", 1}, {"flagIntroduction", 3}, {"flagPortion", 0}}};
        });
        // The held user is set apart from the player's JSON above and the server's copy below, so
        // that the three agree on an empty tutorialAt.
        LocalData::User->tutorialAt = std::string();
        ASSERT_TRUE(api.SetTutorialAt(playerId, ""));
        overlay = Engine::Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE);
        ASSERT_NE(overlay, nullptr);
        manager = TutorialManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // The overlay is null when SetUp stopped early, since gtest still runs TearDown then. The
        // two steps after the destroy run before the shared state is disposed, so whatever they
        // still update finds that state.
        if (overlay) Engine::Object::Destroy(overlay);
        Step(2);
        InGameState::Dispose();
        QuestPageTest::TearDown();
    }
    // Null for a missing focus, so a wrong count fails a comparison instead of reading past the
    // list.
    Engine::GameObject* FocusedCard(std::size_t index) const {
        return index < manager->focusObjectList.size() ? manager->focusObjectList[index].Get() : nullptr;
    }
    // The overlay's talk has ended.
    void TalkEnds() { manager->StatusChange(TutorialManager::TutorialStatus::FINISH); }

    Engine::GameObject* overlay = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(TutorialInGameTest, TheExplanationsRunTurnByTurnPausingThePlayUntilEachTalkEnds) {
    auto* page = Open<TutorialInGameController>("tutorial/game");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isLoadingFinish()) << "until step 3 is answered";
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 6000));
    EXPECT_EQ(Count("introduction/step"), 1);
    EXPECT_EQ(Count("quest/main/prepare"), 0) << "the step's game is played, none is prepared";
    auto& state = InGameState::instance();
    EXPECT_FALSE(state.Game.turnList.empty());
    ASSERT_TRUE(page->_ingameCtrl);
    auto* play = page->_ingameCtrl.Get();
    ASSERT_GE(play->_deckCards.size(), 2u);
    auto* first = play->_deckCards[0]->GetGameObject();
    auto* second = play->_deckCards[1]->GetGameObject();

    // Turn 1 opens on the first card, once the opening and the partner's entrance have played.
    ASSERT_TRUE(StepUntil([&] { return state.Status == Status::TURN_START; }, 6000));
    EXPECT_EQ(manager->sequenceId, 411);
    EXPECT_EQ(FocusedCard(0), first);
    Shot("tutorial_game_411");

    struct Stage {
        int talkAtStart;
        std::vector<Engine::GameObject*> focus;
        int talkAfterCount;
    };
    // Turn 2 expects the same card twice, so its list holds two entries for one card; the size
    // check in the loop tells that from a single focus.
    const std::vector<Stage> road = {
        {411, {first}, 412}, {421, {second, second}, 422}, {431, {first}, 432}, {441, {second}, 442}};
    for (std::size_t turn = 0; turn < road.size(); ++turn) {
        SCOPED_TRACE(turn + 1);
        const auto& s = road[turn];
        // The page has opened turn 1 by itself and its start was checked above, so row 0 skips
        // this block and only its talkAfterCount is read.
        if (turn > 0) {
            state.StatusChange(Status::TURN_START);
            EXPECT_EQ(manager->sequenceId, s.talkAtStart);
            ASSERT_EQ(manager->focusObjectList.size(), s.focus.size());
            for (std::size_t i = 0; i < s.focus.size(); ++i)
                EXPECT_EQ(FocusedCard(i), s.focus[i]);
        }
        state.StatusChange(Status::INPROGRESS);
        EXPECT_TRUE(manager->focusObjectList.empty()) << "the choice made, the focus goes";
        state.ExpAnimationEnd.Invoke();
        EXPECT_EQ(manager->sequenceId, s.talkAfterCount);
        EXPECT_TRUE(state.isPause) << "the play waits for the explanation";
        EXPECT_TRUE(page->_isPauseIngame);
        // The next count-up of the same turn finds the explanation running and does nothing.
        state.ExpAnimationEnd.Invoke();
        EXPECT_EQ(manager->sequenceId, s.talkAfterCount);
        TalkEnds();
        EXPECT_FALSE(state.isPause) << "the talk's end resumes the play";
        EXPECT_FALSE(page->_isPauseIngame);
        state.StatusChange(Status::TURNEND);
    }
    // After the last explanation the overlay is off; a further turn start leads nowhere.
    EXPECT_FALSE(manager->GetGameObject()->ActiveInHierarchy());
    state.StatusChange(Status::TURN_START);
    EXPECT_EQ(manager->sequenceId, 442);
}

}  // namespace
