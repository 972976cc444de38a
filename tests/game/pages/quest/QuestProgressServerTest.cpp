/*
 * Checks that quest progress held by the dev server reaches the local player correctly and that a
 * cancelled game is gone on the server. SetUp writes known rows into the server's state after
 * login; the tests then ask for progress through QuestStaticClass, wait for its callback and
 * compare the rows merged into LocalData::User. The requests finish later than they are sent, so
 * each check must come after its wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoggedInTest.h"
#include "front/QuestStaticClass.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/QuestCancelRequest.h"

namespace {

using Json = nlohmann::ordered_json;

// The dev server's progress answers over loopback, merged into the player as the login chain and
// the chapter list merge them.
class QuestProgressServerTest : public PagesTest::LoggedInTest {
protected:
    // The rows are written after the login, so the login cannot have delivered them and only the
    // progress requests of the tests can.
    void SetUp() override {
        LoggedInTest::SetUp();
        QuestStaticClass::ResetFlags();
        api.EditGameState(playerId, [](Tools::DevGameState& state) {
            Json& quest = state.user["Quest"];
            quest["Main"] = {{"Stage", {{{"id", 1}, {"masterId", 1}, {"eventId", 0}, {"clearCount", 2}}}},
                             {"Talk",
                              {{{"id", 5},
                                {"masterId", 1},
                                {"eventId", 0},
                                {"charaId1", 1},
                                {"charaId2", 2},
                                {"synchronizeViewedAt", "2031-01-01 00:00:00"}}}}};
            quest["Daily"] = {{"Stage", {{{"id", 4}, {"masterId", 4}, {"eventId", 0}, {"clearCount", 1}}}},
                              {"Talk", Json::array()}};
            // Both rows carry master id 3 and differ only in event and clear count, so an answer
            // that ignored the event would show up at once.
            quest["Event"] = {{"Stage",
                               {{{"id", 10}, {"masterId", 3}, {"eventId", 1}, {"clearCount", 1}},
                                {{"id", 11}, {"masterId", 3}, {"eventId", 2}, {"clearCount", 4}}}},
                              {"Talk", Json::array()}};
            quest["Progress"] = {
                {{"id", 1}, {"questTypeId", 1}, {"masterId", 2}, {"deckNo", 2}, {"eventId", 0}}};
        });
    }
    // Clear counts of the player's held rows of one block, by row id.
    static std::vector<std::pair<int, int>> Held(const std::shared_ptr<User::UserQuestMain>& block) {
        // A missing block gives an empty list and empty rows are skipped, so a failed merge
        // appears as a plain mismatch instead of a crash.
        std::vector<std::pair<int, int>> out;
        if (block)
            for (const auto& row : block->Stage)
                if (row) out.emplace_back(row->id, row->clearCount);
        return out;
    }
};

TEST_F(QuestProgressServerTest, EachProgressAnswersItsOwnRows) {
    bool done = false;
    // The daily request starts in the callback of the main one, so done becomes true only when
    // both answers have been merged.
    QuestStaticClass::GetUserMainQuestProgress(
        [&] { QuestStaticClass::GetUserDailyQuestProgress([&] { done = true; }); });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    const auto& quest = LocalData::User->Quest;
    ASSERT_TRUE(quest);
    EXPECT_EQ(Held(quest->Main), (std::vector<std::pair<int, int>>{{1, 2}}));
    ASSERT_EQ(quest->Main->Talk.size(), 1u);
    EXPECT_EQ(quest->Main->Talk.front()->charaId2, 2);
    EXPECT_EQ(Held(quest->Daily), (std::vector<std::pair<int, int>>{{4, 1}}));
    // The unfinished game comes with the progress.
    const auto interrupted = LocalData::User->Quest->Progress;
    ASSERT_EQ(interrupted.size(), 1u);
    EXPECT_EQ(interrupted.front()->masterId, 2);
    EXPECT_EQ(interrupted.front()->deckNo, 2);

    // An event's progress holds that event's rows only.
    done = false;
    QuestStaticClass::GetUserEventQuestProgress(2, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // Row 10 has the same master id but belongs to event 1, so asking for event 2 must leave row
    // 11 alone, with its 4 clears.
    EXPECT_EQ(Held(quest->Event), (std::vector<std::pair<int, int>>{{11, 4}}));
}

TEST_F(QuestProgressServerTest, CancelForgetsTheUnfinishedGame) {
    // A result of 0 means success. The unfinished game to cancel is the main stage 2 row from
    // SetUp.
    ASSERT_EQ(SendAndWait<API::QuestCancelRequest>(API::QuestCancelPost{0}, [](const auto&) {}), 0);
    bool done = false;
    QuestStaticClass::GetUserMainQuestProgress([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // The state is read from the server itself, so the empty list proves that the row was removed
    // there and not just from the local player.
    const auto state = api.FindGameState(playerId);
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->user["Quest"]["Progress"].empty());
}

}  // namespace
