#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameEndpointsFixture.h"
#include "model/User.h"
#include "net/api/messages/BattleMainPlay.h"
#include "net/api/messages/ChallengeAchive.h"
#include "net/api/messages/ChallengeProgress.h"
#include "net/api/messages/ChallengeReceive.h"
#include "net/api/messages/FriendAcceptRequest.h"
#include "net/api/messages/FriendRequestRequest.h"
#include "net/api/messages/GachaDraw.h"
#include "net/api/messages/GamePlay.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "net/api/messages/IntroductionRequest.h"
#include "net/api/messages/PatrolStartRequest.h"

namespace {

using Json = nlohmann::ordered_json;

// Challenge ids and contents of the dev content.
constexpr int COMMON = 1;
constexpr int DAILY = 2;
constexpr int BEGINNER = 3;
constexpr int LESSONS = 1;
constexpr int CHARA_LOVE = 3;
constexpr int LOGIN_TIME = 2;
constexpr int DRAWS = 6;
constexpr int LOGIN_DAYS = 7;
constexpr int FRIENDS = 8;
constexpr int PATROLS = 9;
// The beginner steps have contents of their own (each with its character).
constexpr int BEGINNER_LESSONS = 10;
constexpr int BEGINNER_DRAWS = 11;
constexpr int BEGINNER_REHEARSALS = 12;

// The counter of a challenge's content in a server User; 0 without one.
int ServerCount(const Json& user, int challengeId, int contentId, const std::string& condition = "") {
    if (!user.contains("Challenge")) return 0;
    for (const auto& row : user["Challenge"]["Progress"])
        if (row.value("masterId", 0) == challengeId && row.value("challengeContentId", 0) == contentId &&
            row.value("condition", "") == condition)
            return row.value("progress", 0);
    return 0;
}

// The challenges of the dev server against the dev content.
class ChallengeEndpointsTest : public ApiTest::GameEndpointsTest {
protected:
    int Receive(int challengeId, std::vector<int> settings,
                std::optional<API::ChallengeReceiveResponse>* heard = nullptr) {
        return Call<API::ChallengeReceive>(API::ChallengeReceivePost{challengeId, std::move(settings)},
                                           heard);
    }
    int Achieve(const std::string& condition) {
        return Call<API::ChallengeAchive>(API::ChallengeAchievePost{LOGIN_TIME, condition});
    }
    void ClearLesson() {
        ASSERT_EQ((Call<API::Game::GamePrepare>(API::Game::GamePreparePost{1, 1, 0})), 0);
        for (int turn = 1; turn <= 5; ++turn)
            ASSERT_EQ((Call<API::Game::GamePlay>(API::Game::GamePlayPost{turn, 0, 0, 0})), 0);
    }

    bool BadgeShowsAWaitingReward() {
        std::optional<API::HomeNoticeResponse> notice;
        EXPECT_EQ((Call<API::HomeNoticeRequest>(Zelvin::Networking::API::NullPost{}, &notice)), 0);
        return notice && notice->Badge && !notice->Badge->empty() &&
               (*notice->Badge)[0].hasNotReceiveChallengeReward;
    }
    [[nodiscard]] int Count(int challengeId, int contentId) const {
        return held->GetChallengeProgressCount(challengeId, contentId, std::nullopt);
    }
    [[nodiscard]] int FreeDiamonds() const {
        int free = 0;
        for (const auto& currency : held->Currency)
            if (currency) free += currency->free;
        return free;
    }
};

TEST_F(ChallengeEndpointsTest, AClearedLessonCountsAndItsRewardIsPaidOnce) {
    ClearLesson();
    // One clear moves the lesson counter of every challenge that counts lessons.
    EXPECT_EQ(Count(BEGINNER, BEGINNER_LESSONS), 1);
    EXPECT_EQ(Count(DAILY, LESSONS), 1);
    EXPECT_EQ(Count(COMMON, LESSONS), 1);
    // Beginner step 1 asks for one clear: achieved, its reward waiting.
    EXPECT_TRUE(held->IsAchievedChallenge(BEGINNER, 1));
    EXPECT_TRUE(held->ExistReceivableChallengeReward(BEGINNER, 1));
    EXPECT_FALSE(held->IsAchievedChallenge(BEGINNER, 5));

    // Refusals change nothing, also one that fails after an earlier step of the same list.
    const Json before = ServerUser();
    struct Refused {
        const char* why;
        int challenge;
        std::vector<int> settings;
        int code;
    };
    const Refused refused[] = {
        {"unknown challenge", 99, {1}, 10001}, {"unknown step", BEGINNER, {99}, 10001},
        {"no step", BEGINNER, {}, 10001},      {"a step twice", BEGINNER, {1, 1}, 10001},
        {"not reached", BEGINNER, {5}, 10002}, {"reached, then not reached", BEGINNER, {1, 5}, 10002}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Receive(c.challenge, c.settings), c.code);
        EXPECT_EQ(ServerUser(), before);
    }

    // The home badge tells of a waiting reward.
    EXPECT_TRUE(BadgeShowsAWaitingReward());
    const int diamonds = FreeDiamonds();
    std::optional<API::ChallengeReceiveResponse> received;
    ASSERT_EQ(Receive(BEGINNER, {1}, &received), 0);
    ASSERT_EQ(received->Reward.size(), 1u);
    EXPECT_EQ(received->Reward[0].assetId, 1);
    EXPECT_EQ(received->Reward[0].assetNumber, 50);
    EXPECT_EQ(received->Reward[0].reasonId, 12);
    EXPECT_EQ(FreeDiamonds(), diamonds + 50);
    EXPECT_TRUE(held->IsReceivedChallengeReward(BEGINNER, 1));

    // A second receive is refused and pays nothing.
    const Json paid = ServerUser();
    EXPECT_EQ(Receive(BEGINNER, {1}), 10004);
    EXPECT_EQ(ServerUser(), paid);
    EXPECT_EQ(FreeDiamonds(), diamonds + 50);
    EXPECT_FALSE(BadgeShowsAWaitingReward());
}

TEST_F(ChallengeEndpointsTest, ProgressListsTheCountsAndADailyChallengeStartsAgainAfterTheReset) {
    ClearLesson();
    ClearLesson();
    // A fresh client (an empty User) learns the counts from the progress answer alone.
    held = std::make_shared<::User>();
    ASSERT_EQ((Call<API::ChallengeProgress>(Zelvin::Networking::API::NullPost{})), 0);
    EXPECT_EQ(Count(BEGINNER, BEGINNER_LESSONS), 2);
    EXPECT_EQ(Count(DAILY, LESSONS), 2);
    EXPECT_TRUE(held->IsAchievedChallenge(BEGINNER, 1));
    EXPECT_FALSE(held->IsAchievedChallenge(DAILY, 3));

    // 04:59 the next day is still the same challenge day; 05:00 starts a new one.
    api.SetServerTime(std::string("2026-03-02 04:59:59"));
    ASSERT_EQ((Call<API::ChallengeProgress>(Zelvin::Networking::API::NullPost{})), 0);
    // Lessons x4 (two beginner steps count lessons), login days x2 (cumulative and beginner).
    EXPECT_EQ(ServerUser()["Challenge"]["Progress"].size(), 6u);
    api.SetServerTime(std::string("2026-03-02 05:00:00"));
    held = std::make_shared<::User>();
    ASSERT_EQ((Call<API::ChallengeProgress>(Zelvin::Networking::API::NullPost{})), 0);
    EXPECT_EQ(Count(DAILY, LESSONS), 0);
    EXPECT_EQ(Count(BEGINNER, BEGINNER_LESSONS), 2);
    ClearLesson();
    EXPECT_EQ(Count(DAILY, LESSONS), 1);
    EXPECT_EQ(Count(COMMON, LESSONS), 3);
}

TEST_F(ChallengeEndpointsTest, ALoginTimeChallengeIsAchievedInsideItsWindowOnly) {
    struct Case {
        const char* at;
        const char* condition;
        int code;
    };
    // The windows 12:00-13:59 and 21:00-25:00 (which ends at 23:59:59), bounds included.
    const Case cases[] = {
        {"2026-03-01 11:59:59", "12:00-13:59", 10002},
        {"2026-03-01 12:00:00", "12:00-13:59", 0},
        {"2026-03-01 12:30:00", "12:00-13:59", 10004},
        {"2026-03-01 13:59:01", "21:00-25:00", 10002},
        {"2026-03-01 23:59:59", "21:00-25:00", 0},
        {"2026-03-01 23:59:59", "10:00-11:00", 10001},
        {"2026-03-01 12:00:00", "", 10001},
        {"2026-03-01 12:00:00", "twelve-one", 10001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " " + c.condition);
        api.SetServerTime(std::string(c.at));
        const Json before = ServerUser();
        EXPECT_EQ(Achieve(c.condition), c.code);
        if (c.code != 0) {
            EXPECT_EQ(ServerUser(), before);
        }
    }
    EXPECT_TRUE(held->IsAchievedChallenge(DAILY, 1));
    EXPECT_TRUE(held->IsAchievedChallenge(DAILY, 2));
    EXPECT_EQ(held->GetChallengeProgressCount(DAILY, LOGIN_TIME, std::string("12:00-13:59")), 1);

    // Achieved, then received once: 20 AP.
    const int ap = api.StaminaOf(playerId)->action;
    std::optional<API::ChallengeReceiveResponse> received;
    ASSERT_EQ(Receive(DAILY, {1, 2}, &received), 0);
    EXPECT_EQ(received->Reward.size(), 2u);
    EXPECT_EQ(api.StaminaOf(playerId)->action, ap + 40);
    EXPECT_EQ(Receive(DAILY, {2}), 10004);
    EXPECT_EQ(api.StaminaOf(playerId)->action, ap + 40);
}

TEST_F(ChallengeEndpointsTest, EachCountedTaskMovesItsCounters) {
    FillRehearsalTeam();
    struct Case {
        const char* task;
        std::function<int()> send;
        int challenge;
        int content;
        int count;
    };
    const Case cases[] = {
        {"a rehearsal",
         [&] {
             return Call<API::BattleMainPlay>(API::BattleMainPlayPost{1, 0, 1, 1, false, ""});
         },
         BEGINNER, BEGINNER_REHEARSALS, 1},
        {"a ten-card draw",
         [&] {
             return Call<API::Gacha::GachaDraw>(API::Gacha::GachaDrawPost{2, 2, 1});
         },
         COMMON, DRAWS, 10},
        {"a friend (an NPC takes the request at once)",
         [&] { return Call<API::FriendRequestRequest>(API::FriendRequestPost{{"npc-0000-0001"}}); }, COMMON,
         FRIENDS, 1},
        {"a second friend",
         [&] { return Call<API::FriendRequestRequest>(API::FriendRequestPost{{"npc-0000-0002"}}); }, COMMON,
         FRIENDS, 2},
        {"a patrol",
         [&] {
             return Call<API::PatrolStartRequest>(API::PatrolPost{1, 1, 0});
         },
         COMMON, PATROLS, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        ASSERT_EQ(c.send(), 0);
        EXPECT_EQ(Count(c.challenge, c.content), c.count);
    }
    // A refused call counts nothing.
    EXPECT_EQ((Call<API::BattleMainPlay>(API::BattleMainPlayPost{99, 0, 1, 1, false, ""})), 10001);
    EXPECT_EQ(Count(BEGINNER, BEGINNER_REHEARSALS), 1);
    EXPECT_TRUE(held->IsAchievedChallenge(BEGINNER, 3));
    EXPECT_TRUE(held->IsAchievedChallenge(COMMON, 5));
}

TEST_F(ChallengeEndpointsTest, LoginsCountOnceAChallengeDay) {
    EXPECT_EQ(Count(COMMON, LOGIN_DAYS), 1);
    LogIn();
    EXPECT_EQ(Count(COMMON, LOGIN_DAYS), 1);
    api.SetServerTime(std::string("2026-03-02 04:00:00"));
    LogIn();
    EXPECT_EQ(Count(COMMON, LOGIN_DAYS), 1);
    api.SetServerTime(std::string("2026-03-02 05:00:00"));
    LogIn();
    EXPECT_EQ(Count(COMMON, LOGIN_DAYS), 2);
    // The whole User of a login carries each counter once (the cumulative and the beginner one).
    EXPECT_EQ(ServerUser()["Challenge"]["Progress"].size(), 2u);
}

TEST_F(ChallengeEndpointsTest, TutorialStepsAnswerTheGameTheRehearsalTheChosenCardAndTheDraw) {
    ASSERT_TRUE(api.SetNewPlayerState("new").Ok());
    Join("新人");
    ASSERT_TRUE(held->IsTutorial());
    const std::size_t cards = held->Card.size();

    std::optional<API::IntroductionResponse> step;
    // The server takes the steps in order: the ones before each step asked about come first.
    const auto reach = [&](std::initializer_list<int> earlier) {
        for (int id : earlier)
            ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{id, 0})), 0) << id;
    };
    reach({1, 2});
    ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{3, 0}, &step)), 0);
    ASSERT_EQ(step->Game.size(), 1u);
    EXPECT_EQ(step->Game[0].turnList.size(), 5u);
    EXPECT_EQ(step->Game[0].partnerList.size(), 3u);

    reach({4, 5});
    ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{6, 0}, &step)), 0);
    ASSERT_TRUE(step->Battle && step->Battle->Result && step->Battle->Result->size() == 1u);
    EXPECT_TRUE((*step->Battle->Result)[0].isWin);

    // The chosen character's card, once: the tutorial home reports the step again without one.
    reach({7, 8, 9});
    ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{10, 2}, &step)), 0);
    ASSERT_EQ(step->Reward.size(), 1u);
    EXPECT_EQ(step->Reward[0].assetId, 2);
    EXPECT_EQ(step->Reward[0].referenceId, 2001);
    EXPECT_EQ(held->Card.size(), cards + 1);
    ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{10, 0}, &step)), 0);
    EXPECT_TRUE(step->Reward.empty());
    EXPECT_EQ(held->Card.size(), cards + 1);

    // The tutorial draw: ten cards with one direction, paid by nothing, drawn once.
    const Json currency = ServerUser()["Currency"];
    ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{11, 0}, &step)), 0);
    ASSERT_TRUE(step->Gacha);
    EXPECT_EQ(step->Gacha->Direction.size(), 1u);
    EXPECT_EQ(step->Reward.size(), 10u);
    EXPECT_EQ(held->Card.size(), cards + 11);
    EXPECT_EQ(ServerUser()["Card"].size(), cards + 11);
    EXPECT_EQ(ServerUser()["Currency"], currency);
    EXPECT_EQ(Count(BEGINNER, BEGINNER_DRAWS), 10);
    ASSERT_EQ((Call<API::IntroductionRequest>(API::IntroductionPost{11, 0}, &step)), 0);
    EXPECT_TRUE(step->Reward.empty());
    EXPECT_EQ(ServerUser()["Card"].size(), cards + 11);
}

// A rehearsal won pays its lead character love: that character's "CharaLove" steps reach the
// love level of the experience it has now.
TEST_F(ChallengeEndpointsTest, CharaLoveStepsFollowTheLoveARehearsalPays) {
    FillRehearsalTeam();
    // Three BP bring the first rival down (a loss pays no love).
    ASSERT_EQ((Call<API::BattleMainPlay>(API::BattleMainPlayPost{1, 0, 3, 1, false, ""})), 0);
    const Json user = ServerUser();
    int experience = 0;
    int charaId = 0;
    for (const auto& chara : user["Chara"])
        if (chara.value("experience", 0) > 0) {
            experience = chara.value("experience", 0);
            charaId = chara.value("masterId", 0);
        }
    ASSERT_EQ(charaId, 1) << "the rehearsal paid no love to the lead";
    // chara/level: level 2 from 40 experience, 3 from 120.
    const int level = experience >= 120 ? 3 : experience >= 40 ? 2 : 1;
    EXPECT_EQ(ServerCount(user, COMMON, CHARA_LOVE, "1"), level);
    EXPECT_EQ(held->GetChallengeProgressCount(COMMON, CHARA_LOVE, std::string("1")), level);
}

// Accepting a request makes two friends: both players' friend steps move.
TEST_F(ChallengeEndpointsTest, AnAcceptanceMovesBothPlayersFriendSteps) {
    const auto first = Account();
    const std::string firstId = playerId;
    Join("相手");
    const auto second = Account();
    const std::string secondId = playerId;
    ASSERT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{first.first}})), 0);
    SwitchTo(first);
    ASSERT_EQ((Call<API::FriendAcceptRequest>(API::FriendRequestPost{{second.first}})), 0);
    EXPECT_EQ(ServerCount(api.FindGameState(firstId)->user, COMMON, FRIENDS), 1);
    EXPECT_EQ(ServerCount(api.FindGameState(secondId)->user, COMMON, FRIENDS), 1);
    EXPECT_EQ(Count(COMMON, FRIENDS), 1);
}

// A reward item past its limit waits in the present box; the step is received all the same.
TEST_F(ChallengeEndpointsTest, ARewardPastAnItemsLimitGoesToThePresentBox) {
    FillRehearsalTeam();
    // Beginner step 3 (one rehearsal) pays 50 diamonds and a story pass; hold the passes' limit.
    api.EditGameState(playerId, [](Tools::DevGameState& state) {
        state.user["Item"] = Json::array({{{"id", 1}, {"masterId", 1}, {"number", 99}, {"eventId", 0}}});
    });
    ASSERT_EQ((Call<API::BattleMainPlay>(API::BattleMainPlayPost{1, 0, 1, 1, false, ""})), 0);
    ASSERT_TRUE(held->IsAchievedChallenge(BEGINNER, 3));
    const int diamonds = FreeDiamonds();
    std::optional<API::ChallengeReceiveResponse> received;
    ASSERT_EQ(Receive(BEGINNER, {3}, &received), 0);
    ASSERT_EQ(received->Reward.size(), 2u);
    EXPECT_EQ(FreeDiamonds(), diamonds + 50);
    EXPECT_TRUE(held->IsReceivedChallengeReward(BEGINNER, 3));
    const auto box = api.Home(playerId).presents;
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].value("assetId", 0), 4);
    EXPECT_EQ(box[0].value("referenceId", 0), 1);
    EXPECT_EQ(box[0].value("assetNumber", 0), 1);
    EXPECT_EQ(box[0].value("reasonId", 0), 12);
    EXPECT_EQ(ServerUser()["Item"][0].value("number", 0), 99);
    // Received once: a second receive is refused and adds nothing to the box.
    EXPECT_EQ(Receive(BEGINNER, {3}), 10004);
    EXPECT_EQ(api.Home(playerId).presents.size(), 1u);
}

}  // namespace
