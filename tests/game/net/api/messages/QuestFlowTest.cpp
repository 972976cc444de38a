#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ApiTestSupport.h"
#include "net/api/messages/GamePlay.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/IntroductionRequest.h"
#include "net/api/messages/PatrolStartRequest.h"
#include "net/api/messages/PatrolViewRequest.h"
#include "net/api/messages/QuestCancelRequest.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace {

using Tools::DevFault;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

// The AP maximum of level 1 in the dev level table: a new player starts full.
constexpr int START_AP = 62;

// Quests against the dev content's master tables: stage 1 of the main quests costs 7 AP over
// 5 turns with three partners.
class QuestFlowTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(std::string(CONTENT_MASTER)).Ok());
        auto entry = Manager().CreateRegisterRequest().Value();
        entry->SetData({"練習", "", ""});
        bool done = false;
        entry->Send([&](const auto&) { done = true; }, nullptr);
        ASSERT_TRUE(StepUntil([&] { return done; }));
        done = false;
        Manager().CreateSessionCreateRequest().Value()->Send([&](const auto&) { done = true; }, nullptr);
        ASSERT_TRUE(StepUntil([&] { return done; }));
        playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
    }

    // Sends and waits; the result code (0 for a good answer).
    template <class Request, class Post>
    int Call(const Post& post, std::optional<typename Request::ResponseType>* heard = nullptr) {
        return SendAndWait<Request>(post, [&](const auto& response) {
            if (heard) *heard = response;
        });
    }
    [[nodiscard]] int ActionPoint() const {
        return api.StaminaOf(playerId).value_or(Tools::GameApi::Stamina{}).action;
    }

    std::string playerId;
};

TEST_F(QuestFlowTest, APreparedStageIsPlayedThroughAndRuleBreaksChangeNothing) {
    const int start = START_AP;
    // Refused before anything is spent.
    EXPECT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 999, 0})), 10001);
    EXPECT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{1, 0, 0, 0})), 10003);
    EXPECT_EQ(ActionPoint(), start);

    std::optional<API::Game::GamePrepareResponse> prepared;
    ASSERT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0}, &prepared)), 0);
    EXPECT_EQ(ActionPoint(), start - 7);
    ASSERT_TRUE(prepared);
    ASSERT_EQ(prepared->Game.size(), 1u);
    const auto& game = prepared->Game[0];
    ASSERT_EQ(game.partnerList.size(), 3u);
    EXPECT_EQ(game.partnerList[0].charaId, 2);
    EXPECT_EQ(game.partnerList[2].charaId, 4);
    ASSERT_EQ(game.turnList.size(), 5u);
    EXPECT_EQ(game.turnList[4].partnerIndex, 1);

    // A turn out of order is refused; the turns in order play the stage through.
    EXPECT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{3, 0, 0, 0})), 10001);
    for (int turn = 1; turn <= 5; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{turn, 0, 0, 0})), 0);
    }
    auto state = api.FindGameState(playerId);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->clearedStages.count(1), 1u);
    EXPECT_FALSE(state->playingStage);
    EXPECT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{6, 0, 0, 0})), 10003);
}

// The dev server judges no mission condition: a clear counts for each of the stage's missions, the
// first one achieves them and sends the stage's mission reward to the present box for each.
TEST_F(QuestFlowTest, AStagesFirstClearAchievesItsMissionsAndPaysTheirRewardsOnce) {
    const auto presents = api.Home(playerId).presents.size();
    for (int clear = 1; clear <= 2; ++clear) {
        SCOPED_TRACE(clear);
        ASSERT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0})), 0);
        std::optional<API::Game::GamePlayResponse> last;
        for (int turn = 1; turn <= 5; ++turn)
            ASSERT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{turn, 0, 0, 0}, &last)), 0);
        ASSERT_TRUE(last);
        const auto held = api.FindGameState(playerId);
        ASSERT_TRUE(held);
        const auto& stage = held->user["Quest"]["Main"]["Stage"][0];
        for (const char* n : {"1", "2"}) {
            EXPECT_EQ(stage.value(std::string("isAchievedMission") + n, 0), 1);
            EXPECT_EQ(stage.value(std::string("missionCount") + n, 0), clear);
        }
        EXPECT_EQ(stage.value("isAchievedMission3", 0), 0) << "the stage has two missions";
        // Stage 1's mission reward: one of item 11 per mission.
        ASSERT_EQ(last->Reward.size(), clear == 1 ? 2u : 0u);
        for (const auto& reward : last->Reward) {
            EXPECT_EQ(reward.reasonId, 26);
            EXPECT_EQ(reward.assetId, 4);
            EXPECT_EQ(reward.referenceId, 11);
        }
        EXPECT_EQ(api.Home(playerId).presents.size(), presents + 2);
    }
}

TEST_F(QuestFlowTest, AResendAfterALostAnswerSpendsOnceAndNotEnoughApIsRefused) {
    server.InjectFault(DevFault::Reset("/api/quest/main/prepare"));
    auto request = Manager().CreateRequest<API::Game::GamePrepare>().Value();
    request->SetData(API::Game::GamePreparePost{1, 1, 0});
    int errors = 0;
    int successes = 0;
    request->Send([&](const auto&) { ++successes; },
                  [&](IAPIRequest&, const APIErrorResponseData&) { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return errors > 0; }));
    request->Send();
    ASSERT_TRUE(StepUntil([&] { return successes > 0; }));
    EXPECT_EQ(ActionPoint(), START_AP - 7);

    // Cancelling clears the game; preparing again spends again until AP runs short.
    ASSERT_EQ((Call<API::QuestCancelRequest>(API::QuestCancelPost{0})), 0);
    EXPECT_FALSE(api.FindGameState(playerId)->playingStage);
    while (ActionPoint() >= 7)
        ASSERT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0})), 0);
    const int left = ActionPoint();
    EXPECT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0})), 10002);
    EXPECT_EQ(ActionPoint(), left);
}

// Without API content a player's User starts empty: each answer adds the members it changes.
TEST_F(QuestFlowTest, APlayerWithAnEmptyUserGetsTheMembersItsAnswersChange) {
    api.SetServerTime(std::string("2026-03-01 12:00:00"));
    ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{1, 2})), 0);
    ASSERT_EQ((Call<API::PatrolStartRequest>(API::PatrolPost{1, 1, 0})), 0);
    api.SetServerTime(std::string("2026-03-01 13:00:00"));
    std::optional<API::PatrolResponse> viewed;
    ASSERT_EQ((Call<API::PatrolViewRequest>(API::PatrolPost{1, 0, 0}, &viewed)), 0);
    ASSERT_TRUE(viewed && viewed->User && viewed->Reward);
    // The item and the comic photo.
    EXPECT_EQ(viewed->Reward->size(), 2u);
    EXPECT_EQ(viewed->User->nominateCharaId, 2);
    ASSERT_TRUE(viewed->User->Treasure && viewed->User->Treasure->CurrentStage());
    EXPECT_EQ(viewed->User->Treasure->CurrentStage()->receivedAt,
              std::optional<std::string>("2026-03-01 13:00:00"));
    const auto user = api.FindGameState(playerId)->user;
    ASSERT_EQ(user["Tutorial"].size(), 1u);
    EXPECT_EQ(user["Tutorial"][0]["flagIntroduction"], 1);
}

}  // namespace
