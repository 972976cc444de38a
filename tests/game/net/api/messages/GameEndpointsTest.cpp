/*
 * Plays the game endpoints as a well-stocked player who joins in the fixture's set-up at a fixed
 * server time. Call returns the result code, 0 for success, and can hand out the answer; the tests
 * then compare the held user with the server's own record. Time moves only through SetServerTime,
 * so daily limits, terms and patrols are tested without waiting. Among the refusals, 10001 meets a
 * request that names something unknown or breaks a rule, and 10002 one that exceeds what the
 * player has or may still do. Most refusals sit beside an accepted call, so the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "GameEndpointsFixture.h"
#include "model/User.h"
#include "net/api/messages/BattleEventPlay.h"
#include "net/api/messages/CardByeRequest.h"
#include "net/api/messages/CardLevelUpRequest.h"
#include "net/api/messages/CardLockReqest.h"
#include "net/api/messages/CardView.h"
#include "net/api/messages/CharaNominateRequest.h"
#include "net/api/messages/ComicView.h"
#include "net/api/messages/EditDeckRequest.h"
#include "net/api/messages/EventStoryLoginRequest.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "net/api/messages/FriendAcceptRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/FriendRequestCancelRequest.h"
#include "net/api/messages/FriendRequestRequest.h"
#include "net/api/messages/FriendSearchRequest.h"
#include "net/api/messages/GachaDraw.h"
#include "net/api/messages/GameEventPlay.h"
#include "net/api/messages/GameEventPrepare.h"
#include "net/api/messages/GamePlay.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/IntroductionRequest.h"
#include "net/api/messages/LogRequest.h"
#include "net/api/messages/PatrolEndRequest.h"
#include "net/api/messages/PatrolStartRequest.h"
#include "net/api/messages/PatrolViewRequest.h"
#include "net/api/messages/ProfileEdit.h"
#include "net/api/messages/RecoveryItemRequest.h"
#include "net/api/messages/ReportSubmitRequest.h"
#include "net/api/messages/ResourceVersionRequest.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/ShopBuy.h"
#include "net/api/messages/StoryRead.h"
#include "net/api/messages/TicketExchange.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace {

using ApiTest::GameEndpointsTest;
using ApiTest::NOW;

TEST_F(GameEndpointsTest, AQuestPlayedThroughChangesTheHeldUser) {
    // Taken before the prepare call, so the cost is checked as a difference and not against a
    // fixed maximum.
    const int ap = api.StaminaOf(playerId)->action;
    ASSERT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0})), 0);
    // 7 AP at 3 minutes each: full again 21 minutes on.
    EXPECT_EQ(held->actionRecoveryAt, std::optional<std::string>("2026-03-01 12:21:00"));
    EXPECT_EQ(api.StaminaOf(playerId)->action, ap - 7);
    const int experience = held->experience;
    // The stage takes five turns, sent in order from 1. Experience and the clear count are read
    // only after the fifth.
    for (int turn = 1; turn <= 5; ++turn)
        ASSERT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{turn, 0, 0, 0})), 0);
    // Stage 1 pays 70 experience; its clear is counted in the held quest block.
    EXPECT_EQ(held->experience, experience + 70);
    ASSERT_TRUE(held->Quest && held->Quest->Main);
    ASSERT_EQ(held->Quest->Main->Stage.size(), 1u);
    EXPECT_EQ(held->Quest->Main->Stage[0]->id, 1);
    EXPECT_EQ(held->Quest->Main->Stage[0]->clearCount, 1);
    // The held user was built up from the answers, so this shows that the merged value and the
    // server's stored one have not drifted apart.
    EXPECT_EQ(ServerUser()["experience"], held->experience);
}

TEST_F(GameEndpointsTest, TutorialStepsSetFlagsAndTheLastOneFinishesTheTutorial) {
    // A new player: the tutorial runs.
    ASSERT_TRUE(api.SetNewPlayerState("new").Ok());
    // Replaces the well-stocked player of the set-up: held and playerId belong to the newcomer
    // from here on.
    Join("新人");
    ASSERT_TRUE(held->IsTutorial());
    // An unknown step and an unknown second value are both refused. Neither may leave a flag
    // behind, or the loop's first check, which expects exactly 1, would fail.
    EXPECT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{99, 0})), 10001);
    EXPECT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{1, 999})), 10001);
    // What each step's caller reads of the answer beyond the flags: the tutorial game (3), the
    // practice's mission rewards (4, reason 26), the rehearsal's scripted win with its training
    // points (6, reason 13), the first love stories the memory page opens (8: one for
    // each of the five characters), the chosen card (10), the draw (11).
    struct Blocks {
        std::size_t games = 0;
        std::size_t rewards = 0;
        std::size_t stories = 0;
        int rewardReason = 0;
        bool battle = false;
        bool gacha = false;
    };
    // Steps that are missing here are expected to bring none of these blocks; the loop falls back
    // to a default Blocks for them.
    const std::map<int, Blocks> read = {{3, {.games = 1}},
                                        {4, {.rewards = 2, .rewardReason = 26}},
                                        {6, {.rewards = 1, .rewardReason = 13, .battle = true}},
                                        {8, {.stories = 5}},
                                        {10, {.rewards = 1}},
                                        {11, {.rewards = 10, .gacha = true}}};
    // Counted before the steps run, because the player may already have presents and only the
    // growth is of interest.
    const auto presents = api.Home(playerId).presents.size();
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(step);
        std::optional<API::IntroductionResponse> answer;
        // Only step 10 sends a second value. The 2 chosen here is the character expected as
        // nominated after the loop.
        ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{step, step == 10 ? 2 : 0}, &answer)),
                  0);
        ASSERT_EQ(held->Tutorial.size(), 1u);
        // Each step sets one more bit and keeps the earlier ones: after step 3 the flags are 7,
        // after step 12 they are 4095.
        EXPECT_EQ(held->Tutorial[0]->flagIntroduction, (1 << step) - 1);
        EXPECT_EQ(held->IsTutorial(), step < 12);
        ASSERT_TRUE(answer && answer->User);
        const auto found = read.find(step);
        const Blocks want = found == read.end() ? Blocks{} : found->second;
        EXPECT_EQ(answer->Game.size(), want.games);
        EXPECT_EQ(answer->Reward.size(), want.rewards);
        for (const auto& reward : answer->Reward) {
            EXPECT_NE(reward.assetId, 0);
            // A reason of 0 in the table means that the step's reason is not checked, as for steps
            // 10 and 11.
            if (want.rewardReason != 0) {
                EXPECT_EQ(reward.reasonId, want.rewardReason);
            }
        }
        EXPECT_EQ(answer->Battle.has_value(), want.battle);
        const auto& memory = answer->User->Memory;
        // The memory block may be absent from an answer, which counts as no stories.
        EXPECT_EQ(memory ? memory->Story.size() : 0u, want.stories);
        EXPECT_EQ(answer->Gacha.has_value() && !answer->Gacha->Direction.empty(), want.gacha);
    }
    // The practice's mission rewards wait in the present box; a repeated step pays nothing again.
    EXPECT_EQ(api.Home(playerId).presents.size(), presents + 2);
    // The tutorial is already over here, and the repeated step is still answered with 0. Only the
    // unchanged present count shows that it paid nothing.
    ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{4, 0})), 0);
    EXPECT_EQ(api.Home(playerId).presents.size(), presents + 2);
    // The server clock has not moved since the set-up, so the finishing time equals the start time
    // exactly.
    EXPECT_EQ(held->tutorialAt, std::optional<std::string>(NOW));
    EXPECT_EQ(held->nominateCharaId, 2);
    EXPECT_EQ(api.FindPlayer(playerId)->tutorialAt, NOW);
}

TEST_F(GameEndpointsTest, CardsArePartedLockedAndTeamedByTheRules) {
    // Card 4 is locked, cards 1-3 are in the teams.
    struct Refused {
        const char* why;
        std::vector<int> cards;
    };
    // In the first and fourth rows card 5 could be parted on its own, as it is further down. One
    // bad entry therefore refuses the whole list.
    const Refused refused[] = {
        {"locked", {5, 4}}, {"in a team", {1}}, {"not held", {77}}, {"twice", {5, 5}}, {"none", {}}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ((Call<API::CardByeRequest>(API::CardByePost{c.cards})), 10001);
    }
    // Still all six cards: no refused list was carried out in part.
    EXPECT_EQ(ServerUser()["Card"].size(), 6u);
    const int training = held->training;
    ASSERT_EQ((Call<API::CardByeRequest>(API::CardByePost{{5, 6}})), 0);
    EXPECT_EQ(held->Card.size(), 4u);
    // The roses of each card's attribute and rarity: card 5 (3, rarity 2, talent 1) gives 4 of
    // item 132, card 6 (1, rarity 3, talent 0) 3 of item 113.
    ASSERT_TRUE(HeldItem(132) && HeldItem(113));
    EXPECT_EQ(HeldItem(132)->number, 4);
    EXPECT_EQ(HeldItem(113)->number, 3);
    EXPECT_EQ(held->training, training);

    // Training points become experience of a held card.
    EXPECT_EQ((Call<API::CardLevelUpRequest>(API::CardLevelUpPost{4, training + 1})), 10002);
    EXPECT_EQ((Call<API::CardLevelUpRequest>(API::CardLevelUpPost{77, 1})), 10001);
    ASSERT_EQ((Call<API::CardLevelUpRequest>(API::CardLevelUpPost{4, 5})), 0);
    EXPECT_EQ(held->training, training - 5);
    // Index 3 is still card 4, since the parted cards 5 and 6 stood behind it. Points turn into
    // experience one for one: 1200 becomes 1205.
    EXPECT_EQ(ServerUser()["Card"][3]["experience"], 1200 + 5);

    // Unlocking card 4 lets it be parted.
    ASSERT_EQ((Call<API::CardLockReqest>(API::CardLockPost{4})), 0);
    // The request names only the card, not the wanted state. Card 4 was locked before, and now its
    // flag is 0.
    EXPECT_EQ(ServerUser()["Card"][3]["flagProtection"], 0);

    // A team takes held cards once each, the leader slot filled; the main team all five (the
    // accepted save: CardTrainingEndpointsTest).
    EXPECT_EQ((Call<API::EditDeckRequest>(API::EditDeckPost{1, "", 1, {0, 1, 0, 0, 0}})), 10001);
    // The refusals here are, in order: an empty leader slot (above), card 4 named twice, two slots
    // sent instead of five, an unknown team 9, and a main team with only two of its five places
    // filled.
    EXPECT_EQ((Call<API::EditDeckRequest>(API::EditDeckPost{1, "", 1, {4, 4, 0, 0, 0}})), 10001);
    EXPECT_EQ((Call<API::EditDeckRequest>(API::EditDeckPost{1, "", 1, {4, 1}})), 10001);
    EXPECT_EQ((Call<API::EditDeckRequest>(API::EditDeckPost{1, "", 9, {4, 0, 0, 0, 0}})), 10001);
    EXPECT_EQ((Call<API::EditDeckRequest>(API::EditDeckPost{1, "本命", 1, {4, 1, 0, 0, 0}})), 10001);
}

TEST_F(GameEndpointsTest, AGachaDrawSpendsFreeDiamondsFirstAndTheSeedRepeatsTheCards) {
    // Gacha 2, option 2: ten cards for 3000 diamonds; the player holds 3000 paid and 5000 free.
    api.SetSeed(7);
    std::optional<API::Gacha::GachaDrawResponse> first;
    ASSERT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{2, 2, 1}, &first)), 0);
    ASSERT_TRUE(first && first->Gacha);
    // Ten cards share a single direction, while the rewards list each card.
    EXPECT_EQ(first->Gacha->Direction.size(), 1u);
    ASSERT_EQ(first->Reward.size(), 10u);
    // Six cards from the well-stocked start plus the ten drawn.
    EXPECT_EQ(held->Card.size(), 16u);
    EXPECT_EQ(held->FreeDiamond(), 2000);
    EXPECT_EQ(held->PaidDiamond(), 3000);

    // The same seed draws the same cards; the rest of the free diamonds go before paid ones.
    api.SetSeed(7);
    // The seed has just been set again, so this draw starts from the same point as the first one.
    std::optional<API::Gacha::GachaDrawResponse> again;
    ASSERT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{2, 2, 1}, &again)), 0);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Reward.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(again->Reward[i].referenceId, first->Reward[i].referenceId) << i;
    // The price of 3000 takes the last 2000 free diamonds and then 1000 paid ones, leaving 2000 of
    // the 3000 paid.
    EXPECT_EQ(held->FreeDiamond(), 0);
    EXPECT_EQ(held->PaidDiamond(), 2000);

    // Short of diamonds, an unknown option: refused, nothing spent.
    const auto before = ServerUser();
    // Only 2000 diamonds are left against a price of 3000.
    EXPECT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{2, 2, 1})), 10002);
    EXPECT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{2, 99, 1})), 10001);
    // Compares the whole stored user, so a refused draw that changed any field of it would show.
    EXPECT_EQ(ServerUser(), before);
}

TEST_F(GameEndpointsTest, ARecoveryItemRegainsApAndGoesOverTheMaximumAsStock) {
    ASSERT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0})), 0);
    // The 7 AP just spent are added back, which gives the amount the player had before the prepare
    // call.
    const int full = api.StaminaOf(playerId)->action + 7;
    // Item 201 regains 30 AP; the player holds 3.
    ASSERT_EQ((Call<API::RecoveryItemRequest>(API::RecoveryItemPost{201, 1, 0})), 0);
    // Of the 30 AP, 7 refill the bar and the other 23 go on top. The same 23 appear as the held
    // stock.
    EXPECT_EQ(api.StaminaOf(playerId)->action, full + 23);
    EXPECT_EQ(held->actionStock, 23);
    ASSERT_TRUE(HeldItem(201));
    EXPECT_EQ(HeldItem(201)->number, 2);
    // Asks for three with two left. Item 11 in the next call gets the other code, and neither
    // refusal uses up a drink.
    EXPECT_EQ((Call<API::RecoveryItemRequest>(API::RecoveryItemPost{201, 3, 0})), 10002);
    EXPECT_EQ((Call<API::RecoveryItemRequest>(API::RecoveryItemPost{11, 1, 0})), 10001);
    EXPECT_EQ(HeldItem(201)->number, 2);
}

TEST_F(GameEndpointsTest, AFriendRequestIsAcceptedByTheOtherPlayerAndNpcsTakeItAtOnce) {
    // Has to be read before the next Join, which puts the second player's id and key into the save
    // data.
    const auto first = Account();
    Join("相手");
    const auto second = Account();
    // The second player finds the first by name and asks.
    std::optional<API::FriendSearchResponse> found;
    // Part of the name is enough: the first player is called 主人公.
    ASSERT_EQ((Call<API::FriendSearchRequest>(API::FriendSearchPost{"NickName", "主人"}, &found)), 0);
    ASSERT_TRUE(found && found->Friend && found->Friend->size() == 1u);
    EXPECT_EQ((*found->Friend)[0].playerId, std::optional<std::string>(first.first));
    ASSERT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{first.first}})), 0);
    // Twice, or accepting one's own request: refused.
    EXPECT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{first.first}})), 10001);
    // Accepting is for the player who was asked. The sender naming the same pair gets a refusal.
    EXPECT_EQ((Call<API::FriendAcceptRequest>(API::FriendRequestPost{{first.first}})), 10001);
    // An NPC from the recommendations is a friend at once.
    ASSERT_EQ((Call<API::FriendSearchRequest>(API::FriendSearchPost{"Recommend", ""}, &found)), 0);
    ASSERT_TRUE(found->Friend && !found->Friend->empty());
    // Copied out of the answer, so it does not depend on what found holds later.
    const auto npc = (*found->Friend)[0];
    EXPECT_TRUE(npc.isFake);
    ASSERT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{*npc.playerId}})), 0);

    // The first player sees the request and accepts it; both are friends then.
    SwitchTo(first);
    std::optional<API::FriendResponse> list;
    ASSERT_EQ((Call<API::FriendRequest>(API::FriendPost{}, &list)), 0);
    ASSERT_TRUE(list && list->Friend && list->Friend->size() == 1u);
    EXPECT_EQ((*list->Friend)[0].playerId, std::optional<std::string>(second.first));
    // Status 2 is what the asked player sees while the request waits; after the acceptance it is
    // 3.
    EXPECT_EQ((*list->Friend)[0].status, 2);
    EXPECT_EQ((*list->Friend)[0].nickName, std::optional<std::string>("相手"));
    ASSERT_EQ((Call<API::FriendAcceptRequest>(API::FriendRequestPost{{second.first}}, &list)), 0);
    EXPECT_EQ((*list->Friend)[0].status, 3);
    SwitchTo(second);
    ASSERT_EQ((Call<API::FriendRequest>(API::FriendPost{}, &list)), 0);
    // Two friends: the first player, who accepted, and the NPC, who needed no acceptance.
    ASSERT_EQ(list->Friend->size(), 2u);
    for (const auto& relation : *list->Friend)
        EXPECT_EQ(relation.status, 3) << relation.playerId.value_or("");
    // A friendship is not a request any more: it cannot be withdrawn.
    EXPECT_EQ((Call<API::FriendRequestCancelRequest>(API::FriendRequestPost{{first.first}})), 10001);
}

TEST_F(GameEndpointsTest, APatrolRunsOnTheServerClockAndFinishesEarlyForItsPrice) {
    // Stage 1 takes an hour; finishing it early with a whole hour left costs the 3600 s band's 200
    // diamonds.
    EXPECT_EQ((Call<API::PatrolStartRequest>(API::PatrolPost{1, 99, 0})), 10001);
    ASSERT_EQ((Call<API::PatrolStartRequest>(API::PatrolPost{1, 1, 0})), 0);
    ASSERT_TRUE(held->Treasure && held->Treasure->CurrentStage());
    EXPECT_EQ(held->Treasure->CurrentStage()->finishedAt, std::optional<std::string>("2026-03-01 13:00:00"));
    // The clock stands still, so the first patrol is still running and a second one cannot start.
    EXPECT_EQ((Call<API::PatrolStartRequest>(API::PatrolPost{1, 2, 0})), 10002);
    // The client has to name the price the server works out. With the full hour left that is 200,
    // so 100 is refused and the patrol runs on.
    EXPECT_EQ((Call<API::PatrolEndRequest>(API::PatrolPost{1, 0, 100})), 10001);
    const int free = held->FreeDiamond();
    std::optional<API::PatrolResponse> ended;
    ASSERT_EQ((Call<API::PatrolEndRequest>(API::PatrolPost{1, 0, 200}, &ended)), 0);
    EXPECT_EQ(held->FreeDiamond(), free - 200);
    // The finished patrol pays on the next view: its items and its comic.
    std::optional<API::PatrolResponse> paid;
    // The clock has still not moved: the paid finish alone makes the patrol ready, and this view
    // hands out its reward.
    ASSERT_EQ((Call<API::PatrolViewRequest>(API::PatrolPost{1, 0, 0}, &paid)), 0);
    ASSERT_TRUE(paid && paid->Reward);
    EXPECT_EQ(paid->Reward->size(), 2u);
    ASSERT_TRUE(held->Treasure->CurrentReport());
    // One photo is not a full report: the submission is refused and the report stays.
    EXPECT_EQ((Call<API::ReportSubmitRequest>(API::ReportPost{1, 1})), 10003);
    EXPECT_TRUE(held->Treasure->CurrentReport());

    // A patrol left to run ends by the clock: viewing it then pays its reward.
    ASSERT_EQ((Call<API::PatrolStartRequest>(API::PatrolPost{1, 1, 0})), 0);
    // Exactly the finishing time of a patrol started at 12:00, so reaching that second is enough
    // to count as finished.
    api.SetServerTime(std::string("2026-03-01 13:00:00"));
    std::optional<API::PatrolResponse> viewed;
    ASSERT_EQ((Call<API::PatrolViewRequest>(API::PatrolPost{1, 0, 0}, &viewed)), 0);
    ASSERT_TRUE(viewed && viewed->Reward);
    EXPECT_EQ(viewed->Reward->size(), 2u);
    // The patrol has been paid out and none is running. That gives 10003, not the 10001 that a
    // wrong price got above.
    EXPECT_EQ((Call<API::PatrolEndRequest>(API::PatrolPost{1, 0, 100})), 10003);
}

TEST_F(GameEndpointsTest, ProfileEditsKeepWhatIsSentEmptyAndLogsAndVersionsAnswer) {
    // Empty fields mean no change, so the name survives an edit that sends only the introduction.
    // The second edit shows the same the other way round.
    ASSERT_EQ((Call<API::ProfileEdit>(API::ProfileEditPost{"", "", "", "はじめまして"})), 0);
    EXPECT_EQ(held->nickName, std::optional<std::string>("主人公"));
    EXPECT_EQ(held->introduction, std::optional<std::string>("はじめまして"));
    ASSERT_EQ((Call<API::ProfileEdit>(API::ProfileEditPost{"", "", "新しい名前", ""})), 0);
    EXPECT_EQ(held->nickName, std::optional<std::string>("新しい名前"));
    EXPECT_EQ(held->introduction, std::optional<std::string>("はじめまして"));

    ASSERT_EQ((Call<API::LogRequest>(API::LogRequestPost{"open_shop"})), 0);
    EXPECT_EQ((Call<API::LogRequest>(API::LogRequestPost{""})), 10001);
    // Exactly one entry: the refused empty log line was not stored.
    EXPECT_EQ(api.FindGameState(playerId)->behaviorLog, std::vector<std::string>{"open_shop"});
    std::optional<API::ResourceVersionResponse> version;
    ASSERT_EQ((Call<API::ResourceVersionRequest>(Zelvin::Networking::API::NullPost{}, &version)), 0);
    ASSERT_TRUE(version && version->Resource && version->Resource->size() == 1u);
    EXPECT_EQ((*version->Resource)[0].version, "1");
}

TEST_F(GameEndpointsTest, EventQuestsRehearsalsAndLoginsCountTowardsTheRanking) {
    // Event 1 runs in December; its stage 1 pays 100 event points, its rival 100 per BP.
    EXPECT_EQ((Call<API::Game::GameEventPrepare>(API::Game::GamePreparePost{1, 1, 1})), 10001);
    api.SetServerTime(std::string("2026-12-10 12:00:00"));
    // The date is right now, so this refusal comes from the last value, 2, which is all that
    // differs from the accepted call below.
    EXPECT_EQ((Call<API::Game::GameEventPrepare>(API::Game::GamePreparePost{1, 1, 2})), 10001);
    ASSERT_EQ((Call<API::Game::GameEventPrepare>(API::Game::GamePreparePost{1, 1, 1})), 0);
    std::optional<API::Game::GamePlayResponse> played;
    // The event turns send 1 as their last value where the main quest's turns send 0. The answer
    // kept in played is that of the fifth turn.
    for (int turn = 1; turn <= 5; ++turn)
        ASSERT_EQ((Call<API::Game::GameEventPlay>(API::Game::GamePlayPost{turn, 0, 0, 1}, &played)), 0);
    ASSERT_TRUE(played && played->Game && played->Game->Event && played->Game->Event->Result.size() == 1u);
    EXPECT_EQ(played->Game->Event->Result[0].eventPoint, 100);
    ASSERT_TRUE(held->Quest && held->Quest->Event && held->Quest->Event->Stage.size() == 1u);
    EXPECT_EQ(held->Quest->Event->Stage[0]->eventId, 1);

    // Comes before the rehearsal calls, so that they are judged on the BP they name and not on the
    // team.
    FillRehearsalTeam();
    std::optional<API::BattleMainPlayResponse> rehearsed;
    // The third value is the BP to spend: 0 is not a valid stake, 99 is more than the player has,
    // and 2 earns 2 times 100 points.
    EXPECT_EQ((Call<API::BattleEventPlay>(API::BattleMainPlayPost{1, 1, 0, 1, false, ""})), 10001);
    EXPECT_EQ((Call<API::BattleEventPlay>(API::BattleMainPlayPost{1, 1, 99, 1, false, ""})), 10002);
    ASSERT_EQ((Call<API::BattleEventPlay>(API::BattleMainPlayPost{1, 1, 2, 1, false, ""}, &rehearsed)), 0);
    ASSERT_TRUE(rehearsed && rehearsed->Battle && rehearsed->Battle->Result);
    EXPECT_EQ((*rehearsed->Battle->Result)[0].addEventPoint, 200);
    EXPECT_EQ(api.StaminaOf(playerId)->battle, 6 - 2);
    ASSERT_TRUE(held->Event && held->Event->Status.size() == 1u);
    // The 100 points of the stage and the 200 of the rehearsal add up in one status.
    EXPECT_EQ(held->Event->Status[0]->point, 300);

    // The first login of each game day (turning at 05:00) pays that day's bonus: 30 diamonds, then 60.
    struct Login {
        const char* at;
        std::size_t rewards;
        int day;
    };
    // One second before 05:00 on the 11th still belongs to the game day of the 10th, so it pays
    // nothing and the day stays 1. At 05:00 it becomes day 2 and pays again.
    const Login logins[] = {
        {"2026-12-10 12:00:00", 1, 1}, {"2026-12-11 04:59:59", 0, 1}, {"2026-12-11 05:00:00", 1, 2}};
    const int free = held->FreeDiamond();
    for (const auto& login : logins) {
        SCOPED_TRACE(login.at);
        api.SetServerTime(std::string(login.at));
        std::optional<API::Event::EventStoryLoginResponse> answer;
        ASSERT_EQ((Call<API::Event::EventStoryLoginRequest>(API::Event::EventStoryLoginPost{1}, &answer)), 0);
        // The reward list has to be present even on a login that pays nothing; it is then empty.
        ASSERT_TRUE(answer && answer->Reward);
        EXPECT_EQ(answer->Reward->size(), login.rewards);
        EXPECT_EQ(held->Event->Status[0]->day, login.day);
    }
    EXPECT_EQ(held->FreeDiamond(), free + 90);

    // The dev content's NPCs (a generated crowd of about 1,200) hold points above and below the
    // player's 300: the page around the player has it among them, in order, ranks counting on.
    std::optional<API::Event::EventStoryRankingResponse> ranking;
    // The last value asks for the page that contains the player instead of the one the third value
    // names.
    ASSERT_EQ((Call<API::Event::EventStoryRankingRequest>(API::Event::EventStoryRankingPost{1, "", 1, true},
                                                          &ranking)),
              0);
    ASSERT_TRUE(ranking && ranking->Ranking);
    const auto& rows = ranking->Ranking->EventPoint;
    ASSERT_EQ(rows.size(), 100u);
    // The row count stands for "not found", since no index can reach it. The check after the loop
    // relies on this.
    std::size_t own = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Ranks rise by one per row even where two scores are equal, while the score check below
        // allows such ties.
        EXPECT_EQ(rows[i].rank, rows[0].rank + static_cast<int>(i));
        if (i > 0) {
            EXPECT_LE(rows[i].score, rows[i - 1].score);
        }
        if (rows[i].user && rows[i].user->playerId == playerId) own = i;
    }
    ASSERT_LT(own, rows.size());
    EXPECT_EQ(rows[own].score, 300);
    EXPECT_GT(rows[own].rank, 1000);
    // Without the flag the third value chooses the page. Page 3 opens at rank 1001, not at the 201
    // that pages of 100 rows in a row would give.
    ASSERT_EQ((Call<API::Event::EventStoryRankingRequest>(API::Event::EventStoryRankingPost{1, "", 3, false},
                                                          &ranking)),
              0);
    ASSERT_FALSE(ranking->Ranking->EventPoint.empty());
    EXPECT_EQ(ranking->Ranking->EventPoint.front().rank, 1001);
    EXPECT_EQ(
        (Call<API::Event::EventStoryRankingRequest>(API::Event::EventStoryRankingPost{99, "", 1, false})),
        10001);
}

TEST_F(GameEndpointsTest, MemoriesAreMarkedViewedOnceAndTheFavouriteIsNominated) {
    EXPECT_EQ((Call<API::Memory::ComicView>(API::Memory::VoicePost{999})), 10001);
    ASSERT_EQ((Call<API::Memory::ComicView>(API::Memory::VoicePost{1})), 0);
    // A day later the same comic is viewed again, so a time that was overwritten would differ from
    // NOW in the check below.
    api.SetServerTime(std::string("2026-03-02 12:00:00"));
    ASSERT_EQ((Call<API::Memory::ComicView>(API::Memory::VoicePost{1})), 0);
    ASSERT_TRUE(held->Memory && held->Memory->Comic.size() == 1u);
    EXPECT_EQ(held->Memory->Comic[0]->viewedAt, std::optional<std::string>(NOW));
    // Character 1's cards the player holds: 1001 and 1003.
    ASSERT_EQ((Call<API::Memory::CardView>(API::Memory::CardPost{1})), 0);
    // The request named a character, not a card, and marked both held cards of that character in
    // one call.
    ASSERT_EQ(held->Memory->Card.size(), 2u);
    EXPECT_EQ(held->Memory->Card[1]->masterId, 1003);
    ASSERT_EQ((Call<API::StoryRead>(API::StoryReadPost{101})), 0);
    ASSERT_EQ(held->Memory->Story.size(), 1u);
    EXPECT_EQ(held->Memory->Story[0]->storyTypeId, 1);

    EXPECT_EQ((Call<API::CharaNominateRequest>(API::CharaNominatePost{999})), 10001);
    ASSERT_EQ((Call<API::CharaNominateRequest>(API::CharaNominatePost{3})), 0);
    EXPECT_EQ(held->nominateCharaId, 3);
}

TEST_F(GameEndpointsTest, ShopRowsAreBoughtWithinTheirDailyLimitAndGrantItemsAndTickets) {
    // Row 1: five drinks (item 201) for 100 diamonds, three a day; row 2: a 30-day gacha ticket.
    const int free = held->FreeDiamond();
    // Two units of five drinks each: 10 more items for 200 diamonds.
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{1, 1, 2})), 0);
    EXPECT_EQ(HeldItem(201)->number, 3 + 10);
    EXPECT_EQ(held->FreeDiamond(), free - 200);
    // Two are already bought today, and two more would make four against a limit of three.
    EXPECT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{1, 1, 2})), 10002);
    EXPECT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{1, 99, 1})), 10001);
    EXPECT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{1, 1, 0})), 10001);
    api.SetServerTime(std::string("2026-03-02 05:00:00"));
    // The new game day gives back the full allowance of three, and 15 more drinks bring the bought
    // ones to 25.
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{1, 1, 3})), 0);
    EXPECT_EQ(HeldItem(201)->number, 3 + 25);
    ASSERT_EQ(held->Shop.size(), 1u);
    // This total runs on across the days: two from the first day and three from the second.
    EXPECT_EQ(held->Shop[0]->quantityTotal, 5);

    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{1, 2, 1})), 0);
    ASSERT_EQ(held->Ticket.size(), 1u);
    // Thirty days counted from the server time of the purchase, 2 March 05:00, and not from
    // midnight.
    EXPECT_EQ(held->Ticket[0]->expiredAt, std::optional<std::string>("2026-04-01 05:00:00"));
    // No medals yet: nothing to trade.
    EXPECT_EQ((Call<API::TicketExchange>(API::TicketExchangePost{1, 1, 1})), 10002);
    // Row 9 does not exist, which gives 10001 even though the player has no medals for any row.
    EXPECT_EQ((Call<API::TicketExchange>(API::TicketExchangePost{1, 9, 1})), 10001);
}

TEST_F(GameEndpointsTest, ADailyShopRowCountsFromOneFiveOClockToTheNextAndARowWithoutATermIsSold) {
    // Row 1 of the item shop (3): three a day.
    api.SetServerTime(std::string("2026-03-02 04:30:00"));
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{3, 1, 2})), 0);
    api.SetServerTime(std::string("2026-03-02 04:59:59"));
    EXPECT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{3, 1, 2})), 10002) << "04:30 and 04:59 are one game day";
    // The refused purchase did not count, so one more still fits: two and one make the three of
    // the day.
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{3, 1, 1})), 0);
    api.SetServerTime(std::string("2026-03-02 05:00:00"));
    // Half an hour after the first purchase the full three are on sale again, so the limit follows
    // the game day and not a span of 24 hours.
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{3, 1, 3})), 0) << "the day turns at 05:00";
    EXPECT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{3, 1, 1})), 10002);
    // Row 4, the card box, has no term: always on sale.
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{3, 4, 1})), 0);
    // Shop 2 is the recovery popups' (BP back for diamonds).
    const int free = held->FreeDiamond();
    ASSERT_EQ((Call<API::ShopBuy>(API::ShopBuyPost{2, 2, 1})), 0);
    EXPECT_EQ(held->FreeDiamond(), free - 50);
}

TEST_F(GameEndpointsTest, AnExchangeTicketOutsideItsTermTradesNothing) {
    // Writes 500 medals straight into the server's state, because a new player has none and the
    // trade would fail for that reason instead.
    api.EditGameState(playerId, [](Tools::DevGameState& state) {
        state.user["Exchange"] = {
            {"Ticket", nlohmann::ordered_json::array({{{"id", 1}, {"masterId", 1}, {"number", 500}}})},
            {"Detail", nlohmann::ordered_json::array()}};
    });
    // The same trade passes within the term, so the later refusal can only come from what changed
    // in between.
    ASSERT_EQ((Call<API::TicketExchange>(API::TicketExchangePost{1, 1, 1})), 0);
    api.SetServerTime(std::string("2031-01-01 00:00:00"));
    // The code is 10001, not the 10002 that a lack of medals gives in the shop test: the term is
    // what refuses it.
    EXPECT_EQ((Call<API::TicketExchange>(API::TicketExchangePost{1, 1, 1})), 10001);
}

}  // namespace

namespace {

TEST_F(GameEndpointsTest, AGachaDrawIsRefusedOffOfferOrWithTheWrongPaymentAndChangesNothing) {
    // Sets up the cases below: the tutorial ended nine days before the server time, the friend
    // points cover a draw, and the ticket is valid for another twelve hours.
    api.EditGameState(playerId, [](Tools::DevGameState& state) {
        state.user["tutorialAt"] = "2026-02-20 12:00:00";
        state.user["friend"] = 500;
        state.user["Ticket"] = nlohmann::ordered_json::array(
            {{{"id", 1}, {"masterId", 2}, {"expiredAt", "2026-03-02 00:00:00"}, {"deletedAt", ""}}});
    });
    // In the posts below the last value names the payment: 1 for diamonds, 3 for friend points and
    // 5 for a ticket.
    struct Case {
        const char* name;
        API::Gacha::GachaDrawPost post;
        int result;
    };
    for (const Case& c : std::vector<Case>{
             {"the summer gacha ended", {7, 1, 1}, 10001},
             {"the tutorial's gacha after the tutorial", {4, 1, 0}, 10001},
             {"the beginner gacha over a week after the tutorial", {1, 1, 1}, 10001},
             {"diamonds named for friend points", {5, 1, 1}, 10400},
             {"diamonds named for a ticket-only option", {6, 1, 1}, 10400},
             {"a ticket named for a diamond option", {2, 1, 5}, 10400},
         }) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a change is pinned to the case that made it.
        const auto before = ServerUser();
        EXPECT_EQ((Call<API::Gacha::GachaDraw>(c.post)), c.result);
        EXPECT_EQ(ServerUser(), before);
    }
    // The friend draw skips the card box check; the ticket draw spends the ticket.
    api.EditGameState(playerId, [](Tools::DevGameState& state) { state.user["card"] = 1; });
    // The card box was just set to a size of 1 while the player holds six cards, and the friend
    // draw still has to go through. It costs 200 of the 500 points.
    std::optional<API::Gacha::GachaDrawResponse> drawn;
    ASSERT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{5, 1, 3}, &drawn)), 0);
    EXPECT_EQ(ServerUser()["friend"], 300);
    // Makes room again before the ticket draw, which does not have the friend draw's exemption.
    api.EditGameState(playerId, [](Tools::DevGameState& state) { state.user["card"] = 200; });
    ASSERT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{6, 1, 5}, &drawn)), 0);
    EXPECT_EQ(held->GetTicketNumBy(2), 0);
}

TEST_F(GameEndpointsTest, ADailyGachaCountsAgainFromFiveAndNonCardRewardsAreGranted) {
    // Gacha 8, option 1: three a day at 100 diamonds.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{8, 1, 1})), 0);
    // The fourth draw of the day is refused, and the one at 04:59:59 as well, because the day has
    // not turned yet.
    EXPECT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{8, 1, 1})), 10002);
    api.SetServerTime("2026-03-02 04:59:59");
    EXPECT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{8, 1, 1})), 10002);
    api.SetServerTime("2026-03-02 05:00:00");
    ASSERT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{8, 1, 1})), 0);
    // The count starts over with the new day: it is 1, not 4.
    EXPECT_EQ(held->GetGachaPulledCountBy(8, 1), 1);

    // Ten draws of its bundle: the rewards in draw order, cards added one each, one direction with
    // at most five distinct drawn characters.
    api.SetSeed(3);
    std::optional<API::Gacha::GachaDrawResponse> drawn;
    // Read before the bundle, since its ten rewards are not all sure to be cards.
    const std::size_t cards = held->Card.size();
    ASSERT_EQ((Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{8, 2, 1}, &drawn)), 0);
    ASSERT_TRUE(drawn && drawn->Gacha);
    ASSERT_EQ(drawn->Reward.size(), 10u);
    std::size_t drawnCards = 0;
    for (const auto& reward : drawn->Reward)
        if (reward.assetId == 2) ++drawnCards;
    // Only rewards with asset 2 may lengthen the card list. Were seven of the ten cards, it would
    // grow by seven.
    EXPECT_EQ(held->Card.size(), cards + drawnCards);
    ASSERT_EQ(drawn->Gacha->Direction.size(), 1u);
    const auto& direction = drawn->Gacha->Direction[0];
    // An upper bound, because the drawn characters depend on the seed and repeated ones are listed
    // once.
    EXPECT_LE(direction.charaIdList.size(), 5u);
    EXPECT_GE(direction.directionType, 0);
    EXPECT_LE(direction.directionType, 5);
}

}  // namespace
