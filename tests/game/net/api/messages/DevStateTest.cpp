/*
 * Drives the dev server through the client's own front and checks what both sides then hold. The
 * fixture resets the front and loads the content before each test. A test joins as a new player
 * with Join, which logs in and fills playerId, the key for later questions to the server, and then
 * sends requests through Call. Answers arrive in callbacks, so these helpers step the loop until a
 * flag or result is set. The last two tests load a second GameApi from the same state file to play
 * a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "ApiTestSupport.h"
#include "OpenPopups.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "model/LocalData.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/QuestCancelRequest.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "ui/Popup.h"

namespace {

using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

// The AP maximum of level 1 in the dev level table: a new player starts full.
constexpr int START_AP = 62;
// Stage 1 of the main quests costs 7 AP.
const API::Game::GamePreparePost STAGE_ONE{1, 1, 0};

// The dev server's per-player state through the client's front, with the dev content's master
// tables and API content.
class DevStateTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        ResetFront();
        _abort = AppliAPIManager::navigation().abortSceneTransition.Install([] {});
        _friend = AppliAPIManager::navigation().openFriendPage.Install([] {});
        ASSERT_TRUE(Load(api).Ok());
    }
    void TearDown() override {
        ResetFront();
        AC::RecordStandInCalls(false);
        ApiLoopbackTest::TearDown();
    }
    static void ResetFront() {
        AppliAPIManager::Reset();
        LocalData::Reset();
        Popup::ResetOpenList();
        AC::RecordStandInCalls(true);
    }
    // The error routes' page moves go nowhere.
    Slot<void()>::Token _abort, _friend;
    // Takes the GameApi as a parameter because the restart tests fill a second one with the same
    // content. A failed master load returns at once and the API content is not tried.
    static Engine::Status Load(Tools::GameApi& gameApi) {
        if (auto data = gameApi.LoadGameData(CONTENT_MASTER); !data) return data;
        return gameApi.LoadApiContent(CONTENT_API);
    }

    // Logs in as the stored player; the whole User of the answer.
    std::shared_ptr<::User> LogIn() {
        // The callbacks write to these locals by reference, so the wait below has to end before
        // the function returns. A refused login adds a test failure and leaves the user null,
        // which is why callers assert the pointer before reading it.
        std::shared_ptr<::User> user;
        bool done = false;
        auto login = AppliAPIManager::CreateSessionCreateRequest().Value();
        login->Send(
            [&](const API::SessionCreateResponse& response) {
                user = response.User;
                done = true;
            },
            [&](IAPIRequest&, const APIErrorResponseData& error) {
                ADD_FAILURE() << "login refused: " << error.result << " " << error.message();
                done = true;
            });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return user;
    }
    // A new player named `nickName`, logged in.
    std::shared_ptr<::User> Join(const std::string& nickName) {
        auto entry = AppliAPIManager::CreateRegisterRequest().Value();
        entry->SetData({nickName, "", ""});
        bool done = false;
        // Both callbacks end the wait, so a refused registration is not reported here but shows in
        // the login that follows.
        entry->Send([&](const auto&) { done = true; },
                    [&](IAPIRequest&, const APIErrorResponseData&) { done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        // Read only after the answer is in, and replaced by every further Join: the fixture's
        // playerId is the player who joined last.
        playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
        return LogIn();
    }

    // Sends through the front and waits; the result code (0 for a good answer), and how often the
    // sender heard a good answer.
    template <class Request, class Post>
    int Call(const Post& post, int* successes = nullptr) {
        auto request = AppliAPIManager::CreateRequest<Request>().Value();
        request->SetData(post);
        std::optional<int> result;
        request->Send(
            [&](const auto&) {
                result = 0;
                // Counts each good answer instead of noting the first, so a caller can tell one
                // run from two.
                if (successes) ++*successes;
            },
            [&](IAPIRequest&, const APIErrorResponseData& error) { result = error.result; });
        // An open popup also ends the wait, because some refusals are shown to the player without
        // reaching either callback. The result is then still empty and becomes -1 below. A popup
        // left over from an earlier call would end this wait too early.
        EXPECT_TRUE(StepUntil([&] { return result.has_value() || !TestSupport::OpenPopups().empty(); }));
        // The extra steps give a second answer time to arrive, so a success count of 1 is not
        // merely the count at the moment the wait ended.
        for (int i = 0; i < 3; ++i)
            Step();
        return result.value_or(-1);
    }
    // A player the server does not know gives the action value of a default Stamina instead of an
    // error.
    [[nodiscard]] int ActionPoint(const Tools::GameApi& gameApi) const {
        return gameApi.StaminaOf(playerId).value_or(Tools::GameApi::Stamina{}).action;
    }
    [[nodiscard]] int ActionPoint() const { return ActionPoint(api); }

    std::string playerId;
};

TEST_F(DevStateTest, LoginAnswersTheWholeUserOfTheStateThePlayerWasMadeIn) {
    struct Case {
        const char* state;
        std::size_t cards;
        int paid;
        int free;
        bool tutorial;
    };
    const Case cases[] = {
        {"new", 5, 0, 0, true},
        {"tutorialDone", 5, 0, 150, false},
        {"wellStocked", 6, 3000, 5000, false},
    };
    // Each round registers another player under the same nickname, so the state chosen just before
    // Join is what makes the answers differ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(api.SetNewPlayerState(c.state).Ok());
        auto user = Join("状態");
        ASSERT_TRUE(user);
        EXPECT_EQ(user->playerId, std::optional<std::string>(playerId));
        EXPECT_EQ(user->nickName, std::optional<std::string>("状態"));
        EXPECT_EQ(user->Card.size(), c.cards);
        ASSERT_EQ(user->Deck.size(), 2u);
        ASSERT_TRUE(user->Deck[0]);
        EXPECT_EQ(user->Deck[0]->userCardId1, 1);
        EXPECT_EQ(user->Chara.size(), 5u);
        EXPECT_EQ(user->PaidDiamond(), c.paid);
        EXPECT_EQ(user->FreeDiamond(), c.free);
        EXPECT_EQ(user->IsTutorial(), c.tutorial);
        ASSERT_TRUE(user->Quest && user->Quest->Main);
    }
    EXPECT_FALSE(api.SetNewPlayerState("nobody").Ok());
}

TEST_F(DevStateTest, ARestoreNoticeAnswersThePlayerAndTheResendRunsTheCallOnce) {
    Join("復元");
    api.SetNotice("quest/main/prepare", "ORBIX_RESTORE");
    // Drops the calls made by Join, so the list checked below holds only the prepare call and its
    // resend.
    api.ClearCalls();
    int heard = 0;
    EXPECT_EQ((Call<API::Game::GamePrepare>(STAGE_ONE, &heard)), 0);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ActionPoint(), START_AP - 7);
    auto calls = api.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // One request id on both calls marks the second as a resend. It is not marked as replayed, so
    // it ran, while the first got only the notice: AP falls once, from 62 to 55.
    EXPECT_EQ(calls[0].requestId, calls[1].requestId);
    EXPECT_FALSE(calls[1].replayed);
    // The restored player reached the saved state before the resend.
    ASSERT_TRUE(LocalData::User);
    EXPECT_EQ(LocalData::User->playerId, std::optional<std::string>(playerId));
    EXPECT_EQ(LocalData::User->Card.size(), 5u);
}

TEST_F(DevStateTest, MaintenanceRefusesEveryCallUntilClearedAndGiftsComeOnce) {
    Join("保守");
    api.SetMaintenance("ただいまメンテナンス中です");
    // The -1 means that neither callback ran and the popup ended the wait. The server still
    // recorded its refusal, as the 9003 below shows.
    EXPECT_EQ((Call<API::Game::GamePrepare>(STAGE_ONE)), -1);
    EXPECT_EQ(ActionPoint(), START_AP);
    auto open = TestSupport::OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "お知らせ");
    EXPECT_EQ(open[0].text, "ただいまメンテナンス中です");
    EXPECT_EQ(api.Calls().back().result, 9003);
    // The popup has to go before the next Call, whose wait would otherwise end at once.
    Popup::ResetOpenList();

    api.SetMaintenance(std::nullopt);
    ASSERT_TRUE(api.SetGifts("quest/main/cancel", R"([{"count":2,"point":10}])").Ok());
    // Gifts have to be a JSON array. The refused object leaves the earlier gifts in place, since
    // the next call still delivers the 10 points.
    EXPECT_FALSE(api.SetGifts("quest/main/cancel", R"({"count":2})").Ok());
    EXPECT_EQ((Call<API::QuestCancelRequest>(API::QuestCancelPost{})), 0);
    ASSERT_TRUE(LocalData::Gift);
    ASSERT_EQ(LocalData::Gift->size(), 1u);
    EXPECT_EQ((*LocalData::Gift)[0].point, 10);
    // Emptied by hand so that anything found after the second call could only be a new delivery.
    LocalData::Gift->clear();
    EXPECT_EQ((Call<API::QuestCancelRequest>(API::QuestCancelPost{})), 0);
    EXPECT_TRUE(LocalData::Gift->empty());
}

TEST_F(DevStateTest, PlayersSurviveARestartWithTheStateFile) {
    TestSupport::TempDir stateDir;
    const std::string stateFile = (stateDir.Path() / "players.json").string();
    ASSERT_TRUE(api.UseStateFile(stateFile).Ok());
    Join("再開");
    ASSERT_EQ((Call<API::Game::GamePrepare>(STAGE_ONE)), 0);
    // Masks out the one bit that lets other users read the file, and expects it to be unset.
    EXPECT_EQ(std::filesystem::status(stateFile).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);

    // A new server on the same file knows the player, its key and its game.
    Tools::DevServer restarted;
    ASSERT_TRUE(restarted.Start(contentRoot.String()).Ok());
    Tools::GameApi again{restarted, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    ASSERT_TRUE(Load(again).Ok());
    ASSERT_TRUE(again.UseStateFile(stateFile).Ok());
    ASSERT_TRUE(again.Install().Ok());
    // Only the address changes. The player id and key from Join are still in the save data, so the
    // login below tests what the new server read from the file.
    Manager().SetBaseURL(restarted.BaseUrl() + "/api");
    auto user = LogIn();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->nickName, std::optional<std::string>("再開"));
    EXPECT_EQ(user->Card.size(), 5u);
    EXPECT_EQ(ActionPoint(again), START_AP - 7);
    ASSERT_TRUE(again.FindGameState(playerId)->playingStage);
    // The client is pointed back at the first server and its web requests are reset before the
    // second server stops.
    Manager().SetBaseURL(server.BaseUrl() + "/api");
    Engine::WebRequestManager::Reset();
    restarted.Stop();

    // A file that does not read is an error and stays as it is.
    const std::string broken = (stateDir.Path() / "broken.json").string();
    std::ofstream(broken) << "{\"players\":";
    // Never installed on the server: only its reading of the broken file matters here.
    Tools::GameApi third{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    EXPECT_FALSE(third.UseStateFile(broken).Ok());
    std::ifstream in(broken);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"players\":");
}

TEST_F(DevStateTest, ARegistrationWhoseAnswerWasLostIsAnsweredAfterARestartNotRunAgain) {
    TestSupport::TempDir stateDir;
    const std::string stateFile = (stateDir.Path() / "players.json").string();
    ASSERT_TRUE(api.UseStateFile(stateFile).Ok());
    // The server registers the player; the answer is cut off on the way.
    server.InjectFault(Tools::DevFault::Reset("/api/user/entry"));
    auto entry = Manager().CreateRegisterRequest().Value();
    entry->SetData({"再送", "", ""});
    int errors = 0;
    int successes = 0;
    entry->Send([&](const auto&) { ++successes; },
                [&](IAPIRequest&, const APIErrorResponseData&) { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return errors > 0; }));
    // The client heard an error, yet the player exists: only the answer was lost.
    ASSERT_EQ(api.PlayerCount(), 1u);

    // The resend reaches the server's API side started anew on the same file: the kept answer,
    // not a second player.
    Tools::GameApi again{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    ASSERT_TRUE(Load(again).Ok());
    ASSERT_TRUE(again.UseStateFile(stateFile).Ok());
    ASSERT_TRUE(again.Install().Ok());
    // Sends the same request object again with the data and callbacks it already has, which is how
    // successes can still rise.
    entry->Send();
    ASSERT_TRUE(StepUntil([&] { return successes > 0; }));
    EXPECT_EQ(again.PlayerCount(), 1u);
    // The new GameApi saw just this call and marked it as replayed, so the answer came from the
    // state file and the player count stays at 1.
    ASSERT_EQ(again.Calls().size(), 1u);
    EXPECT_TRUE(again.Calls()[0].replayed);
    // The key of the kept answer is the player's: the login passes.
    auto user = LogIn();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->nickName, std::optional<std::string>("再送"));
}

}  // namespace
