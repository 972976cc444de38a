#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeldUserTest.h"
#include "MasterDataFixture.h"
#include "devserver/api/ApiCrypto.h"
#include "devserver/api/Wallet.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/BattleEventCancel.h"
#include "net/api/messages/BattleEventPlay.h"
#include "net/api/messages/BattleMainPlay.h"
#include "net/api/messages/BattleMainProgress.h"
#include "net/api/messages/GamePlay.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/QuestCancelRequest.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/ShopBuy.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace {

using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

constexpr const char* NOW = "2026-03-01 12:00:00";
constexpr const char* APP_SECRET = "dev-app-secret";
// Main rehearsal stage 1 (Mentality): its level 1 rival has 1000 hp, its level 2 one 2000. The
// starting rehearsal team filled up (cards 1001, 2001, 3001, 1001, 1001 at level 1) has 591
// Mentality, and as much Beauty.
constexpr int TEAM_POWER = 591;
constexpr int RIVAL_HP = 1000;
// Its level 1 reward: 10 diamonds.
constexpr int LEVEL_ONE_REWARD = 10;

// The rules the dev server plays by across calls (level, rehearsal outcome, restarts, purchases),
// each answer's User merged into the User the client holds since login, as the screens do.
class DevRulesTest : public ApiTest::HeldUserTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        ASSERT_TRUE(Load(api).Ok());
        api.SetServerTime(std::string(NOW));
    }
    static Engine::Status Load(Tools::GameApi& gameApi) {
        if (auto data = gameApi.LoadGameData(CONTENT_MASTER); !data) return data;
        return gameApi.LoadApiContent(CONTENT_API);
    }

    // A new player in the content's state `state`, logged in.
    void JoinAs(const char* state) {
        ASSERT_TRUE(api.SetNewPlayerState(state).Ok());
        Join("規則");
        FillRehearsalTeam();
    }

    // Plays main stage 1 through (7 AP, five turns, 70 experience).
    void ClearStageOne() {
        ASSERT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0})), 0);
        for (int turn = 1; turn <= 5; ++turn)
            ASSERT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{turn, 0, 0, 0})), 0);
    }
    [[nodiscard]] Tools::GameApi::Stamina Stamina() const {
        return api.StaminaOf(playerId).value_or(Tools::GameApi::Stamina{});
    }
    // A main rehearsal of stage 1 with team 1.
    int Rehearse(int battlePoint, std::optional<API::BattleMainPlayResponse>* heard = nullptr) {
        return Call<API::BattleMainPlay>(API::BattleMainPlayPost{1, 0, battlePoint, 1, false, ""}, heard);
    }
    // The held main rehearsal raids (event ones merged in), in order.
    [[nodiscard]] std::size_t RaidCount() const {
        if (!held->Battle || !held->Battle->Main || !held->Battle->Main->Raid) return 0;
        return held->Battle->Main->Raid->size();
    }
    [[nodiscard]] const Logic::Raid* HeldRaid(std::size_t index) const {
        return index < RaidCount() ? (*held->Battle->Main->Raid)[index].get() : nullptr;
    }

    // Posts a signed body to a payment sandbox route; its JSON answer.
    nlohmann::json PostPlatform(const std::string& route, const nlohmann::json& body) {
        const std::string text = body.dump();
        Engine::WebRequest request(server.BaseUrl() + "/api/platform/" + route, "POST");
        request.SetRequestHeader("X-ORBIX-SIGNATURE", Tools::ApiCrypto::HmacSha256Base64(APP_SECRET, text));
        request.SetUploadData(text);
        EXPECT_TRUE(request.Send());
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        return nlohmann::json::parse(request.Text(), nullptr, false);
    }
    [[nodiscard]] nlohmann::json Receipt(const std::string& id) const {
        return {{"receiptId", id}, {"playerId", playerId}, {"storeProductId", "jp.dev.diamond.310"},
                {"price", 610},    {"paid", 300},          {"free", 10},
                {"dateTime", NOW}, {"reason", "購入"}};
    }
};

TEST_F(DevRulesTest, ReachingALevelFillsApToTheNewMaximumOnceAtTheCrossing) {
    // Level 1 (62 AP) up to 99 experience, level 2 (64 AP) from 100; stage 1 pays 70 a clear.
    JoinAs("new");
    struct Round {
        int experience;
        int level;
        int apAfterPrepare;
        int apAfterClear;
    };
    const Round rounds[] = {
        {70, 1, 62 - 7, 62 - 7},
        // The second clear crosses into level 2: full at its maximum.
        {140, 2, 62 - 14, 64},
        // Within level 2 nothing is refilled.
        {210, 2, 64 - 7, 64 - 7},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.experience);
        ASSERT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0})), 0);
        EXPECT_EQ(Stamina().action, round.apAfterPrepare);
        for (int turn = 1; turn <= 5; ++turn)
            ASSERT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{turn, 0, 0, 0})), 0);
        EXPECT_EQ(held->experience, round.experience);
        EXPECT_EQ(Stamina().action, round.apAfterClear);
    }
    // The client is told the moment AP is full: the crossing's, moved on by the last spend only.
    EXPECT_EQ(held->actionRecoveryAt, std::optional<std::string>("2026-03-01 12:21:00"));
}

TEST_F(DevRulesTest, ARehearsalIsWonOnlyWhenTheTeamBringsTheRaidDown) {
    struct Case {
        int battlePoint;
        bool won;
    };
    // The team deals its power times the boost the BP buys (content/api/battle.json: 1 BP ×1,
    // 2 BP ×3, 3 BP ×5).
    const Case cases[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battlePoint);
        JoinAs("wellStocked");
        const int bp = Stamina().battle;
        const int training = held->training;
        const int free = held->FreeDiamond();
        std::optional<API::BattleMainPlayResponse> answer;
        ASSERT_EQ(Rehearse(c.battlePoint, &answer), 0);
        ASSERT_TRUE(answer && answer->Battle && answer->Battle->Result &&
                    answer->Battle->Result->size() == 1u);
        EXPECT_EQ((*answer->Battle->Result)[0].isWin, c.won);
        // The BP are spent either way.
        EXPECT_EQ(Stamina().battle, bp - c.battlePoint);
        EXPECT_EQ(held->battleRecoveryAt.value_or(""),
                  Tools::Wallet::FormatTime(*Tools::Wallet::ParseTime(NOW) + c.battlePoint * 20 * 60));

        // The raid and the stage's progress come back in the main rows.
        const Logic::Raid* raid = HeldRaid(0);
        ASSERT_TRUE(raid);
        EXPECT_EQ(raid->masterId, 1);
        EXPECT_EQ(raid->level, 1);
        EXPECT_EQ(raid->currentHp, c.won ? 0 : RIVAL_HP - c.battlePoint * TEAM_POWER);
        EXPECT_EQ(raid->status, c.won ? 1 : 0);
        EXPECT_EQ(raid->escapedAt, std::optional<std::string>("2026-03-01 13:00:00"));
        auto progress = held->GetRehearsalStageProgress(0, 1);
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->id, 1);
        EXPECT_EQ(progress->battleCount, 1);
        EXPECT_EQ(progress->winCount, c.won ? 1 : 0);
        EXPECT_EQ(progress->nextLevel, c.won ? 2 : 1);

        // Only a win pays: the rival's 10 training points per BP, and the level 1 reward.
        ASSERT_TRUE(answer->Reward);
        EXPECT_EQ(answer->Reward->size(), c.won ? 2u : 0u);
        EXPECT_EQ(held->training, training + (c.won ? 10 * c.battlePoint : 0));
        EXPECT_EQ(held->FreeDiamond(), free + (c.won ? LEVEL_ONE_REWARD : 0));
        EXPECT_EQ(held->IsReceivedRehearsalReward(0, 1, 1), c.won);
    }
}

TEST_F(DevRulesTest, ALostRaidKeepsItsDamageUntilItIsWonOrEscapes) {
    JoinAs("wellStocked");
    ASSERT_EQ(Rehearse(1), 0);
    ASSERT_TRUE(HeldRaid(0));
    const int firstRaid = HeldRaid(0)->id;
    // 409 left: two more BP bring it down, and the rewards come once.
    std::optional<API::BattleMainPlayResponse> answer;
    ASSERT_EQ(Rehearse(2, &answer), 0);
    EXPECT_TRUE((*answer->Battle->Result)[0].isWin);
    ASSERT_EQ(RaidCount(), 1u);
    EXPECT_EQ(HeldRaid(0)->id, firstRaid);
    EXPECT_EQ(HeldRaid(0)->status, 1);
    EXPECT_EQ(held->GetRehearsalStageProgress(0, 1)->battleCount, 2);

    // The next raid is the level 2 rival at full hp; it escapes an hour after it appeared.
    const int free = held->FreeDiamond();
    ASSERT_EQ(Rehearse(1, &answer), 0);
    EXPECT_FALSE((*answer->Battle->Result)[0].isWin);
    ASSERT_TRUE(HeldRaid(1));
    EXPECT_EQ(HeldRaid(1)->level, 2);
    EXPECT_EQ(HeldRaid(1)->currentHp, 2 * RIVAL_HP - TEAM_POWER);
    api.SetServerTime(std::string("2026-03-01 13:00:01"));
    ASSERT_EQ(Rehearse(1, &answer), 0);
    ASSERT_EQ(RaidCount(), 3u);
    EXPECT_EQ(HeldRaid(1)->status, 3) << "the escaped raid is no longer under way";
    EXPECT_EQ(HeldRaid(2)->level, 2);
    EXPECT_EQ(HeldRaid(2)->currentHp, 2 * RIVAL_HP - TEAM_POWER);
    EXPECT_EQ(held->FreeDiamond(), free) << "the level 1 reward was paid once";

    // Progress answers the main rows as held.
    std::optional<API::BattleMainProgressResponse> progress;
    ASSERT_EQ((Call<API::BattleMainProgress>(Zelvin::Networking::API::NullPost{}, &progress)), 0);
    ASSERT_TRUE(progress && progress->User && progress->User->Battle && progress->User->Battle->Main);
    const auto& rows = *progress->User->Battle->Main;
    EXPECT_EQ(rows.Raid.value_or(decltype(rows.Raid)::value_type{}).size(), 3u);
    EXPECT_EQ(rows.Stage.value_or(decltype(rows.Stage)::value_type{}).size(), 1u);
}

// The server deals what the detail page previews: each rehearsal team of levelled and
// talented cards against each attribute, a blow of one BP (×1) is the team's power as the client
// adds it up, truncated.
TEST_F(DevRulesTest, AOneBpBlowIsTheTeamsPowerAsTheClientAddsItUp) {
    TestSupport::BuiltContentMasterData master{BUILT_CONTENT_DIR};
    constexpr int HP = 1000000;
    for (int deckNo = 1; deckNo <= 3; ++deckNo) {
        for (int stage = 1; stage <= 3; ++stage) {
            SCOPED_TRACE(testing::Message() << "team " << deckNo << ", stage " << stage);
            JoinAs("rehearsalReady");
            api.EditGameState(playerId, [&](Tools::DevGameState& state) {
                state.user["Battle"]["Main"]["Raid"] =
                    nlohmann::ordered_json::array({{{"id", 1},
                                                    {"masterId", stage},
                                                    {"level", 1},
                                                    {"status", 0},
                                                    {"currentHp", HP},
                                                    {"escapedAt", "2030-12-31 00:00:00"},
                                                    {"useSpecialEncountItem", false},
                                                    {"eventId", 0}}});
            });
            std::optional<API::BattleMainPlayResponse> answer;
            ASSERT_EQ(
                (Call<API::BattleMainPlay>(API::BattleMainPlayPost{stage, 0, 1, deckNo, false, ""}, &answer)),
                0);
            ASSERT_TRUE(HeldRaid(0));
            const int dealt = HP - HeldRaid(0)->currentHp;
            std::shared_ptr<::Deck> deck;
            for (const auto& held : held->Deck)
                if (held && held->masterId == 2 && held->deckNo == deckNo) deck = held;
            ASSERT_TRUE(deck);
            const auto saved = LocalData::User;
            LocalData::User = held;
            const float power =
                deck->GetTotalPower(static_cast<Zelvin::Game::EnumList::AttributeType>(stage));
            LocalData::User = saved;
            EXPECT_GT(dealt, 0);
            EXPECT_EQ(dealt, static_cast<int>(power));
        }
    }
}

// In December event 1 runs: its normal stage 1 (a 700 hp rival under way in rehearsalEvent) and
// its special stages 2 and 3 (600 hp rivals, 30 minutes), which only an event win brings up.
constexpr const char* EVENT_TIME = "2026-12-10 12:00:00";

TEST_F(DevRulesTest, ARefusedStartChangesNothing) {
    const struct {
        const char* what;
        const char* state;
        bool event;
        API::BattleMainPlayPost post;
        int code;
    } cases[] = {
        {"a stage that does not run", "rehearsalReady", false, {99, 0, 1, 1, false, ""}, 10001},
        {"no BP chosen", "rehearsalReady", false, {1, 0, 0, 1, false, ""}, 10001},
        {"no such team", "rehearsalReady", false, {1, 0, 1, 7, false, ""}, 10001},
        {"a team whose first slot is empty", "rehearsalReady", false, {1, 0, 1, 4, false, ""}, 10001},
        {"too few BP", "rehearsalReady", false, {1, 0, 99, 1, false, ""}, 10002},
        {"a psyllium asked for and none held", "rehearsalReady", true, {1, 1, 1, 1, true, ""}, 10002},
        {"a special stage that has not come up", "rehearsalEvent", true, {2, 1, 1, 1, false, ""}, 10001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        api.SetServerTime(std::string(EVENT_TIME));
        JoinAs(c.state);
        api.ForceRehearsalOutcomes(playerId, {true});
        const auto before = api.FindGameState(playerId)->user;
        if (c.event) {
            EXPECT_EQ(Call<API::BattleEventPlay>(c.post), c.code);
        } else {
            EXPECT_EQ(Call<API::BattleMainPlay>(c.post), c.code);
        }
        EXPECT_EQ(api.FindGameState(playerId)->user, before);
        EXPECT_EQ(api.FindGameState(playerId)->rehearsalOutcomes, std::vector<bool>{true})
            << "a refused start takes no forced outcome";
    }
}

// The raid a start meets: the open one its escapedAt names, the open one when the page saw none
// (the server holds it), and a new one at full hp when the raid it names has escaped since the
// page opened (the page keeps the time it read).
TEST_F(DevRulesTest, AStartMeetsTheRaidStillOpenOnTheServerClock) {
    // rehearsalOpen: stage 2's level 1 rival (hp 1000) is under way with 400 left.
    const struct {
        const char* what;
        const char* escapedAt;
        const char* postedEscapedAt;
        int raidsAnswered;
        int hpBeforeTheBlow;
    } cases[] = {
        {"the open raid it names", "2026-03-01 12:30:00", "2026-03-01 12:30:00", 1, 400},
        {"the open raid when it names none", "2026-03-01 12:30:00", "", 1, 400},
        {"a raid escaped since", "2026-03-01 11:59:59", "2026-03-01 11:59:59", 2, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JoinAs("rehearsalOpen");
        api.EditGameState(playerId, [&](Tools::DevGameState& state) {
            state.user["Battle"]["Main"]["Raid"][0]["escapedAt"] = c.escapedAt;
        });
        api.ForceRehearsalOutcomes(playerId, {false});
        std::optional<API::BattleMainPlayResponse> answer;
        ASSERT_EQ((Call<API::BattleMainPlay>(API::BattleMainPlayPost{2, 0, 1, 1, false, c.postedEscapedAt},
                                             &answer)),
                  0);
        ASSERT_TRUE(answer && answer->User && answer->User->Battle && answer->User->Battle->Main);
        const auto& raids = *answer->User->Battle->Main->Raid;
        ASSERT_EQ(static_cast<int>(raids.size()), c.raidsAnswered);
        if (c.raidsAnswered == 2) {
            EXPECT_EQ(raids[0]->id, 1);
            EXPECT_EQ(raids[0]->status, 3) << "the escaped raid is no longer under way";
        }
        EXPECT_EQ(raids.back()->status, 0);
        EXPECT_LT(raids.back()->currentHp, c.hpBeforeTheBlow);
        EXPECT_GT(raids.back()->currentHp, c.hpBeforeTheBlow - 1000);
    }
}

// The forced outcomes a test sets decide the next rehearsals whatever the team deals, one each,
// in order; then the damage decides again.
TEST_F(DevRulesTest, ForcedOutcomesDecideTheNextRehearsalsInOrder) {
    JoinAs("wellStocked");
    api.ForceRehearsalOutcomes(playerId, {true, false});
    std::optional<API::BattleMainPlayResponse> answer;
    // One BP (591 of 1000) wins.
    ASSERT_EQ(Rehearse(1, &answer), 0);
    EXPECT_TRUE((*answer->Battle->Result)[0].isWin);
    EXPECT_EQ(HeldRaid(0)->currentHp, 0);
    EXPECT_FALSE(answer->Reward->empty()) << "a forced win pays as a win";
    // Three BP (2955 of the level 2 rival's 2000) lose, the raid kept above 0.
    ASSERT_EQ(Rehearse(3, &answer), 0);
    EXPECT_FALSE((*answer->Battle->Result)[0].isWin);
    EXPECT_EQ(HeldRaid(1)->currentHp, 1);
    EXPECT_EQ(HeldRaid(1)->status, 0);
    EXPECT_TRUE(answer->Reward->empty());
    ASSERT_EQ(Rehearse(1, &answer), 0);
    EXPECT_TRUE((*answer->Battle->Result)[0].isWin) << "the damage decides again";

    // The server's own list (the command line's) comes after the player's; BP regained meanwhile.
    api.SetServerTime(std::string("2026-03-01 15:00:00"));
    api.ForceRehearsalOutcomes({false});
    api.ForceRehearsalOutcomes(playerId, {true});
    ASSERT_EQ(Rehearse(1, &answer), 0);
    EXPECT_TRUE((*answer->Battle->Result)[0].isWin);
    ASSERT_EQ(Rehearse(3, &answer), 0);
    EXPECT_FALSE((*answer->Battle->Result)[0].isWin);
}

TEST(DevRehearsalOutcomes, TheCommandLinesListReadsWordByWord) {
    const struct {
        const char* text;
        std::optional<std::vector<bool>> outcomes;
    } cases[] = {
        {"win", std::vector<bool>{true}},
        {"win,lose,lose", std::vector<bool>{true, false, false}},
        {"", std::nullopt},
        {"win,", std::nullopt},
        {"win,,lose", std::nullopt},
        {"draw", std::nullopt},
        {"Win", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tools::GameApi::ParseRehearsalOutcomes(c.text), c.outcomes);
    }
}

// An event win brings up special rehearsals: one, or two with the psyllium in effect, which the
// start spends once. A special's own win brings up none, and takes no psyllium.
TEST_F(DevRulesTest, AnEventWinBringsUpSpecialRehearsalsAndThePsylliumDrawsTwo) {
    const struct {
        const char* what;
        bool psyllium;
        std::vector<int> specialStages;
        int psylliumsLeft;
    } cases[] = {
        {"without the psyllium", false, {2}, 1},
        {"with the psyllium", true, {2, 3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        api.SetServerTime(std::string(EVENT_TIME));
        JoinAs("rehearsalEvent");
        std::optional<API::BattleMainPlayResponse> answer;
        ASSERT_EQ((Call<API::BattleEventPlay>(API::BattleMainPlayPost{1, 1, 1, 1, c.psyllium, ""}, &answer)),
                  0);
        ASSERT_TRUE((*answer->Battle->Result)[0].isWin) << "the 500 left fall";
        ASSERT_TRUE(answer->User && answer->User->Battle && answer->User->Battle->Event);
        const auto& raids = *answer->User->Battle->Event->Raid;
        ASSERT_EQ(raids.size(), 1 + c.specialStages.size());
        EXPECT_EQ(raids[0]->status, 1);
        EXPECT_EQ(raids[0]->useSpecialEncountItem, c.psyllium);
        for (std::size_t i = 0; i < c.specialStages.size(); ++i) {
            const auto& special = raids[i + 1];
            EXPECT_EQ(special->masterId, c.specialStages[i]);
            EXPECT_EQ(special->eventId, 1);
            EXPECT_EQ(special->status, 0);
            EXPECT_EQ(special->currentHp, 600);
            EXPECT_EQ(special->escapedAt, std::optional<std::string>("2026-12-10 12:30:00"));
        }
        EXPECT_EQ(Tools::Wallet::EventItemCount(api.FindGameState(playerId)->user, 3, 1), c.psylliumsLeft);

        // The special just come up plays; asking for the psyllium there spends none.
        ASSERT_EQ((Call<API::BattleEventPlay>(API::BattleMainPlayPost{2, 1, 1, 1, true, ""}, &answer)), 0);
        ASSERT_TRUE((*answer->Battle->Result)[0].isWin);
        const auto& after = *answer->User->Battle->Event->Raid;
        ASSERT_EQ(after.size(), 1u) << "a special's win brings up none";
        EXPECT_EQ(after[0]->masterId, 2);
        EXPECT_FALSE(after[0]->useSpecialEncountItem);
        EXPECT_EQ(Tools::Wallet::EventItemCount(api.FindGameState(playerId)->user, 3, 1), c.psylliumsLeft);
    }
}

// The psyllium's shop row sells it into the event's items.
TEST_F(DevRulesTest, ThePsylliumShopRowSellsTheEventsItem) {
    api.SetServerTime(std::string(EVENT_TIME));
    JoinAs("rehearsalReady");
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{1, 10, 2})), 0);
    EXPECT_EQ(Tools::Wallet::EventItemCount(api.FindGameState(playerId)->user, 3, 1), 2);
}

TEST_F(DevRulesTest, AnEventRaidComesBackInTheEventRowsAndCanBeGivenUp) {
    // Event 1 runs in December; its stage 1 (Beauty, no escape time) has a 700 hp rival.
    api.SetServerTime(std::string("2026-12-10 12:00:00"));
    JoinAs("wellStocked");
    // One psyllium, spent on this raid.
    api.EditGameState(playerId, [](Tools::DevGameState& state) {
        state.user["Item"].push_back({{"id", 99}, {"masterId", 3}, {"number", 1}, {"eventId", 1}});
    });
    std::optional<API::BattleMainPlayResponse> answer;
    ASSERT_EQ((Call<API::BattleEventPlay>(API::BattleMainPlayPost{1, 1, 1, 1, true, ""}, &answer)), 0);
    EXPECT_FALSE((*answer->Battle->Result)[0].isWin);
    EXPECT_EQ(Tools::Wallet::EventItemCount(api.FindGameState(playerId)->user, 3, 1), 0);
    EXPECT_EQ((*answer->Battle->Result)[0].addEventPoint, 0);
    ASSERT_TRUE(answer->User && answer->User->Battle && answer->User->Battle->Event);
    const auto& eventRaids = answer->User->Battle->Event->Raid;
    ASSERT_TRUE(eventRaids && eventRaids->size() == 1u);
    EXPECT_EQ((*eventRaids)[0]->eventId, 1);
    EXPECT_TRUE((*eventRaids)[0]->useSpecialEncountItem);
    EXPECT_EQ((*eventRaids)[0]->escapedAt, std::optional<std::string>(""));
    // Merged into the held main rows under the event's id.
    ASSERT_TRUE(HeldRaid(0));
    EXPECT_EQ(HeldRaid(0)->eventId, 1);

    std::optional<API::BattleEventCancelResponse> cancelled;
    ASSERT_EQ((Call<API::BattleEventCancel>(API::BattleEventCancelPost{1}, &cancelled)), 0);
    EXPECT_EQ(HeldRaid(0)->status, 2);
    // The next start meets a new raid at full hp.
    ASSERT_EQ((Call<API::BattleEventPlay>(API::BattleMainPlayPost{1, 1, 1, 1, false, ""}, &answer)), 0);
    ASSERT_TRUE(HeldRaid(1));
    EXPECT_EQ(HeldRaid(1)->currentHp, 700 - TEAM_POWER);
}

TEST_F(DevRulesTest, ASessionCallResentAcrossARestartWithTheStateFileIsAnsweredNotRunAgain) {
    TestSupport::TempDir stateDir;
    const std::string stateFile = (stateDir.Path() / "players.json").string();
    ASSERT_TRUE(api.UseStateFile(stateFile).Ok());
    JoinAs("new");
    const int ap = Stamina().action;
    // The server spends the AP; the answer is cut off on the way.
    server.InjectFault(Tools::DevFault::Reset("/api/quest/main/prepare"));
    auto prepare = Manager().CreateRequest<API::Game::GamePrepare>().Value();
    prepare->SetData(API::Game::GamePreparePost{1, 1, 0});
    int errors = 0;
    int successes = 0;
    prepare->Send([&](const auto&) { ++successes; },
                  [&](IAPIRequest&, const APIErrorResponseData&) { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return errors > 0; }));
    ASSERT_EQ(Stamina().action, ap - 7);

    // The API side started anew on the file knows the session: the resend is the kept answer.
    Tools::GameApi again{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    ASSERT_TRUE(Load(again).Ok());
    again.SetServerTime(std::string(NOW));
    ASSERT_TRUE(again.UseStateFile(stateFile).Ok());
    ASSERT_TRUE(again.Install().Ok());
    prepare->Send();
    ASSERT_TRUE(StepUntil([&] { return successes > 0; }));
    ASSERT_EQ(again.Calls().size(), 1u);
    EXPECT_EQ(again.Calls()[0].result, 0);
    EXPECT_TRUE(again.Calls()[0].replayed);
    EXPECT_EQ(again.StaminaOf(playerId)->action, ap - 7);
    // And a new call of the same session is answered without a new login.
    EXPECT_EQ((SendAndWait<API::QuestCancelRequest>(API::QuestCancelPost{}, [](const auto&) {})), 0);
    EXPECT_EQ(again.Calls().back().result, 0);
    EXPECT_FALSE(again.Calls().back().replayed);
}

TEST_F(DevRulesTest, ACreditedReceiptIsInTheCurrencyTheGameSpends) {
    api.SetOrbixAppSecret(APP_SECRET);
    ASSERT_TRUE(api.LoadPlatformProducts(std::string(CONTENT_PLATFORM) + "/products.json").Ok());
    TestSupport::TempDir stateDir;
    const std::string stateFile = (stateDir.Path() / "players.json").string();
    ASSERT_TRUE(api.UseStateFile(stateFile).Ok());
    JoinAs("wellStocked");
    const int paid = held->PaidDiamond();
    const int free = held->FreeDiamond();

    auto credited = PostPlatform("receipt", Receipt("r-1"));
    EXPECT_EQ(credited["credited"], true);
    EXPECT_EQ(credited["paid"], paid + 300);
    EXPECT_EQ(credited["free"], free + 10);
    LogIn();
    EXPECT_EQ(held->PaidDiamond(), paid + 300);
    EXPECT_EQ(held->FreeDiamond(), free + 10);

    // Diamonds spent in the game leave the same balance the sandbox reads (free ones first).
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{1, 1, 1})), 0);
    auto ledger = PostPlatform("ledger", {{"playerId", playerId}});
    EXPECT_EQ(ledger["paid"], paid + 300);
    EXPECT_EQ(ledger["free"], free + 10 - 100);
    EXPECT_EQ(api.Ledger(playerId)->free, held->FreeDiamond());

    // Kept across a restart: the balance, and the receipt is not credited twice.
    Tools::GameApi again{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    ASSERT_TRUE(Load(again).Ok());
    again.SetOrbixAppSecret(APP_SECRET);
    ASSERT_TRUE(again.LoadPlatformProducts(std::string(CONTENT_PLATFORM) + "/products.json").Ok());
    ASSERT_TRUE(again.UseStateFile(stateFile).Ok());
    ASSERT_TRUE(again.Install().Ok());
    auto repeated = PostPlatform("receipt", Receipt("r-1"));
    EXPECT_EQ(repeated["credited"], false);
    EXPECT_EQ(repeated["paid"], paid + 300);
    EXPECT_EQ(repeated["free"], free + 10 - 100);
    ASSERT_EQ(again.Ledger(playerId)->rows.size(), 1u);
}

TEST_F(DevRulesTest, AnEarlierStateFilesCreditedBalanceJoinsTheCurrencyOnce) {
    TestSupport::TempDir stateDir;
    const std::string stateFile = (stateDir.Path() / "players.json").string();
    // An earlier server kept credited diamonds beside the Currency.
    std::ofstream(stateFile) << R"({"version":1,"players":[{"playerId":"1234567890","commonKey":"k",
        "game":{"user":{"Currency":[{"id":1,"masterId":1,"paid":5,"free":7}]}},
        "ledger":{"paid":300,"free":10,"rows":[],"receipts":["r-1"]}}]})";
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Tools::GameApi again{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
        ASSERT_TRUE(again.UseStateFile(stateFile).Ok());
        ASSERT_TRUE(again.Ledger("1234567890"));
        EXPECT_EQ(again.Ledger("1234567890")->paid, 305);
        EXPECT_EQ(again.Ledger("1234567890")->free, 17);
        EXPECT_EQ(again.Ledger("1234567890")->receipts, std::vector<std::string>{"r-1"});
    }
}

}  // namespace
