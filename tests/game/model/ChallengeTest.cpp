/*
 * Checks which challenge settings a user is working on, what can be received, and how descriptions
 * and rewards are put together. Master rows come from SetUp, user rows are written as JSON and
 * read into a User, and the queries join the two. The server clock is fixed, since event
 * challenges depend on the current time, and TearDown gives it back. Setting ids are unique just
 * within one challenge, so the same id turns up under several of them.
 */
#include "model/Challenge.h"

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "ReadUser.h"
#include "ServerClock.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOChallenge.h"
#include "masterdata/records/DTOChallengeContent.h"
#include "masterdata/records/DTOChallengeSetting.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOEventMaster.h"
#include "model/DateTimeUtil.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

namespace {

using Zelvin::Game::EnumList;
using Setting = DTO::DTOChallengeSetting;

// Chosen to fall after the end of event 8 but before its completion, and before the start of event
// 9.
const Engine::DateTime NOON = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);

// Keeps the order of the rows, so the comparisons below check sorting as well as content.
std::vector<int> Ids(const std::vector<Setting>& settings) {
    std::vector<int> ids;
    for (const auto& row : settings)
        ids.push_back(row.id);
    return ids;
}

// An achievement row of challenge 1; "" leaves a time empty.
std::string Achieve(int challengeId, int settingId, const char* achievedAt, const char* receivedAt) {
    // The challenge id is written under masterId; together with challengeSettingId it identifies
    // the row.
    return R"({"masterId": )" + std::to_string(challengeId) + R"(, "challengeSettingId": )" +
           std::to_string(settingId) + R"(, "achievedAt": ")" + achievedAt + R"(", "receivedAt": ")" +
           receivedAt + R"("})";
}

// An empty list still produces a Challenge section with an empty array, unlike a default User,
// which the tests use for the case without any challenge data.
std::shared_ptr<User> WithAchieve(const std::vector<std::string>& rows) {
    std::string list;
    for (const auto& row : rows)
        list += (list.empty() ? "" : ",") + row;
    return ModelTest::Read(R"({"Challenge": {"Achieve": [)" + list + "]}}");
}

// Serves for both achieving and receiving, as the tests that use it need a filled time and not a
// particular one.
constexpr const char* AT = "2026-03-10 10:00:00";

class ChallengeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Challenges 5 and 7 share event 8 but differ in type, and 6 hangs on event 9, so type and
        // event period can be told apart.
        master.Put<DTO::DTOChallenge>("challenge", {{.id = 1, .type = "Common"},
                                                    {.id = 3, .type = "Beginner"},
                                                    {.id = 5, .type = "Event", .eventId = 8},
                                                    {.id = 6, .type = "Event", .eventId = 9},
                                                    {.id = 7, .type = "EventDaily", .eventId = 8}});
        // Goal 10: conditions 10, 5, 20 and a word; goal 11 shows all; goal 12: A, B, C.
        master.Put<Setting>("challenge/setting/1", {{.id = 1, .challengeContentId = 10, .condition = "10"},
                                                    {.id = 2, .challengeContentId = 10, .condition = "5"},
                                                    {.id = 3, .challengeContentId = 10, .condition = "20"},
                                                    {.id = 4, .challengeContentId = 10, .condition = "x"},
                                                    {.id = 5, .challengeContentId = 11},
                                                    {.id = 6, .challengeContentId = 11},
                                                    {.id = 7, .challengeContentId = 12, .value = 1},
                                                    {.id = 8, .challengeContentId = 12, .value = 2},
                                                    {.id = 9, .challengeContentId = 12, .value = 3}});
        std::vector<Setting> beginner;
        // The five beginner steps all belong to one goal, which makes them a single chain with 5
        // as its last step.
        for (int id = 1; id <= 5; ++id)
            beginner.push_back({.id = id, .challengeContentId = 30});
        master.Put<Setting>("challenge/setting/3", beginner);
        master.Put<Setting>("challenge/setting/5", {{.id = 1, .challengeContentId = 20}});
        master.Put<Setting>("challenge/setting/6", {{.id = 1, .challengeContentId = 21}});
        master.Put<Setting>("challenge/setting/7", {{.id = 1, .challengeContentId = 22}});
        master.Put<DTO::DTOChallengeContent>("challenge/content", {{.id = 11, .notCollect = 1}});
        // Event 8 has an end and a later completion, and event 9 has no end at all, so a query
        // that relied on endAt would give other results.
        master.Put<DTO::DTOEventMaster>(
            "event/master",
            {{.id = 8,
              .startAt = "2026-03-01 00:00:00",
              .endAt = "2026-03-05 00:00:00",
              .completionAt = "2026-03-12 00:00:00"},
             {.id = 9, .startAt = "2026-03-11 00:00:00", .completionAt = "2026-03-20 00:00:00"}});
        ModelTest::SetServerNow(NOON);
    }
    // The clock is not part of the fixture object, so without the reset the fixed time would carry
    // over into later tests.
    void TearDown() override { ModelTest::ResetServerClock(); }
    TestSupport::MasterDataFixture master;
};

TEST_F(ChallengeTest, AchievementTestsReadTheRowsOfTheSetting) {
    // Setting 7 is achieved and received, 8 is achieved but still waiting, and 9 of challenge 2
    // has both times empty.
    auto user = WithAchieve({Achieve(1, 7, AT, AT), Achieve(1, 8, AT, ""), Achieve(2, 9, "", "")});
    EXPECT_TRUE(user->IsAchievedChallenge(1, 7));
    EXPECT_TRUE(user->IsReceivedChallengeReward(1, 7));
    EXPECT_FALSE(user->ExistReceivableChallengeReward(1, 7));
    EXPECT_TRUE(user->ExistReceivableChallengeReward(1, 8));
    EXPECT_FALSE(user->IsReceivedChallengeReward(1, 8));
    EXPECT_FALSE(user->IsAchievedChallenge(2, 9));
    EXPECT_TRUE(user->ExistReceivableChallengeReward(2, 9)) << "achievedAt is not looked at";
    // Without a setting id, one waiting row in the challenge is enough; here it is setting 8.
    // Challenge 4 has no rows, so the answer is false.
    EXPECT_TRUE(user->ExistReceivableChallengeReward(1));
    EXPECT_FALSE(user->ExistReceivableChallengeReward(4));
    // A user without a Challenge section must give false and not fail on the absent data.
    EXPECT_FALSE(std::make_shared<User>()->IsAchievedChallenge(1, 7));
}

TEST_F(ChallengeTest, ProgressCountsMatchTheCondition) {
    auto user = ModelTest::Read(R"({"Challenge": {"Progress": [
        {"masterId": 1, "challengeContentId": 10, "condition": "", "progress": 4},
        {"masterId": 1, "challengeContentId": 10, "condition": "赤", "progress": 7}]}})");
    EXPECT_EQ(user->GetChallengeProgressCount(1, 10, std::nullopt), 4) << "absent matches empty";
    EXPECT_EQ(user->GetChallengeProgressCount(1, 10, std::string()), 4);
    EXPECT_EQ(user->GetChallengeProgressCount(1, 10, std::string("赤")), 7);
    // The condition has to match exactly. With no matching row, or no row for the goal, the count
    // is 0.
    EXPECT_EQ(user->GetChallengeProgressCount(1, 10, std::string("青")), 0);
    EXPECT_EQ(user->GetChallengeProgressCount(1, 11, std::nullopt), 0);
}

TEST_F(ChallengeTest, CurrentSettingOfAGoal) {
    struct Case {
        std::vector<std::string> achieve;
        int current;
    };
    // The current setting is the one after the furthest received, or the last one once all are
    // received. In the final case 7 has no row at all, yet 8 is received, so 9 is current: gaps
    // earlier in the chain do not pull it back.
    const Case cases[] = {
        {{}, 7},
        {{Achieve(1, 7, AT, AT), Achieve(1, 8, AT, "")}, 8},
        {{Achieve(1, 7, AT, AT), Achieve(1, 8, AT, AT)}, 9},
        {{Achieve(1, 7, AT, AT), Achieve(1, 8, AT, AT), Achieve(1, 9, AT, AT)}, 9},
        {{Achieve(1, 9, AT, ""), Achieve(1, 8, AT, AT)}, 9},
    };
    for (const auto& c : cases) {
        auto user = WithAchieve(c.achieve);
        EXPECT_EQ(Ids(user->GetChallengeSettingInProgress(1, 12)), std::vector<int>{c.current})
            << c.achieve.size();
    }
    auto fresh = std::make_shared<User>();
    // Goal 10 is ordered by the number in its condition, not by id: x counts as 0, then come 5, 10
    // and 20, which makes the ids 4, 2, 1, 3. Receiving 4 therefore leads to 2.
    EXPECT_EQ(Ids(fresh->GetChallengeSettingInProgress(1, 10)), std::vector<int>{4}) << "a word counts as 0";
    EXPECT_EQ(Ids(WithAchieve({Achieve(1, 4, AT, AT)})->GetChallengeSettingInProgress(1, 10)),
              std::vector<int>{2})
        << "then 5, 10, 20";
    EXPECT_EQ(Ids(fresh->GetChallengeSettingInProgress(1, 11)), (std::vector<int>{5, 6}))
        << "shown all at once";
    EXPECT_TRUE(fresh->GetChallengeSettingInProgress(1, 99).empty());
    // One call collects the goals of the challenge in turn: 4 for goal 10, both 5 and 6 for goal
    // 11, and 7 for goal 12.
    EXPECT_EQ(Ids(fresh->GetChallengeSettingListInProgress(1)), (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(ChallengeTest, EventChallengesFromStartThroughCompletion) {
    auto user = std::make_shared<User>();
    using Type = EnumList::ChallengeType;
    EXPECT_EQ(Ids(user->GetChallengeSettingListInProgress(Type::EVENT_COMMON)), std::vector<int>{1})
        << "event 8 runs after its end until its completion";
    EXPECT_EQ(Ids(user->GetChallengeSettingListInProgress(Type::EVENT_DAILY)), std::vector<int>{1});
    // The completion second itself still counts. At this moment events 8 and 9 both run, so
    // challenges 5 and 6 each contribute their setting 1. One second later event 8 drops out, and
    // with it the daily challenge 7.
    ModelTest::SetServerNow(*Engine::DateTime::TryCreate(2026, 3, 12, 0, 0, 0));
    EXPECT_EQ(Ids(user->GetChallengeSettingListInProgress(Type::EVENT_COMMON)), (std::vector<int>{1, 1}));
    ModelTest::SetServerNow(*Engine::DateTime::TryCreate(2026, 3, 12, 0, 0, 1));
    EXPECT_EQ(Ids(user->GetChallengeSettingListInProgress(Type::EVENT_COMMON)), std::vector<int>{1});
    EXPECT_TRUE(user->GetChallengeSettingListInProgress(Type::EVENT_DAILY).empty());
    // Common challenges have no event and are not affected by the clock.
    EXPECT_EQ(Ids(user->GetChallengeSettingListInProgress(Type::COMMON)), (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(ChallengeTest, BeginnerSteps) {
    struct Case {
        std::vector<int> received;
        int step;
        bool cleared;
    };
    // The step follows the furthest received one, so receiving just 4 leads to 5 without clearing
    // the chain. With all five received the step stays at 5 and the challenge is cleared.
    for (const Case& c :
         {Case{{}, 1, false}, Case{{1, 2}, 3, false}, Case{{1, 2, 3, 4, 5}, 5, true}, Case{{4}, 5, false}}) {
        std::vector<std::string> rows;
        for (int id : c.received)
            rows.push_back(Achieve(3, id, AT, AT));
        auto user = WithAchieve(rows);
        auto step = user->GetCurrentBeginnerChallenge();
        EXPECT_EQ(step.challengeId, 3);
        EXPECT_EQ(step.challengeSettingId, c.step) << c.received.size();
        EXPECT_EQ(user->IsClearedBeginnerChallenge(), c.cleared) << c.received.size();
        EXPECT_EQ(step.IsLastBeginnerChallenge(), c.step == 5);
    }
    EXPECT_FALSE(std::make_shared<User>()->IsClearedBeginnerChallenge());
    // Setting 9 is the last of challenge 1, but that challenge is not of the beginner type.
    EXPECT_FALSE(Logic::Challenge(1, 9).IsLastBeginnerChallenge());
    master.Put<Setting>("challenge/setting/3", {});
    // The settings of challenge 3 were looked up above, so the accessor has to forget them before
    // the empty table takes effect.
    Zelvin::Game::MasterDataAccessor::Clear();
    // Id 0 is the telling value here: a lookup that finds nothing yields a row with id 0, which
    // must not be mistaken for the last step.
    EXPECT_FALSE(Logic::Challenge(3, 0).IsLastBeginnerChallenge()) << "no settings";
}

TEST_F(ChallengeTest, ExpiryOfDailyRows) {
    // A missing row counts as expired, so callers may pass null.
    EXPECT_TRUE(User::IsExpiredChallengeAchieve(static_cast<const User::UserChallengeAchieve*>(nullptr)));
    EXPECT_TRUE(User::IsExpiredChallengeProgress(static_cast<const User::UserChallengeProgress*>(nullptr)));
    User::UserChallengeAchieve row;
    row.masterId = 7;
    // Same calendar date as the fixed clock and inside the period of event 8, yet expired: the day
    // of a daily challenge does not change at midnight but later in the morning.
    row.updatedAt = "2026-03-10 04:59:59";
    EXPECT_TRUE(User::IsExpiredChallengeAchieve(&row));
    row.masterId = 1;
    EXPECT_FALSE(User::IsExpiredChallengeAchieve(&row)) << "a common challenge never expires";
}

TEST_F(ChallengeTest, RecordTextsAndRewards) {
    master.Put<DTO::DTOChara>("chara", {{.id = 4, .name = "蒼真"}});
    master.Put<DTO::DTOEventMaster>("event/master", {{.id = 8, .pointName = "花びら"}});
    // Content 40 reads the condition as a character id and shows the name, 41 shows the condition
    // as it stands, and 42 has no placeholder for the point name.
    master.Put<DTO::DTOChallengeContent>(
        "challenge/content",
        {{.id = 40, .description = "[:condition:]と[:value:]回[:pointName:]", .showGallanNameByCondition = 1},
         {.id = 41, .description = "[:condition:]を[:value:]回[:pointName:]"},
         {.id = 42, .description = "[:value:]回"}});
    master.Put<Setting>("challenge/setting/5",
                        {{.id = 1, .challengeContentId = 40, .condition = "4", .value = 3},
                         {.id = 2, .challengeContentId = 40, .condition = "蒼", .value = 3},
                         {.id = 3,
                          .challengeContentId = 41,
                          .condition = "赤",
                          .value = 2,
                          .assetId2 = 4,
                          .referenceId2 = 5,
                          .assetNumber2 = 6}});
    master.Put<Setting>("challenge/setting/1",
                        {{.id = 1, .challengeContentId = 41, .condition = "赤", .value = 2}});
    master.Put<Setting>("challenge/setting/6", {{.id = 1, .challengeContentId = 42, .value = 1}});
    EXPECT_EQ(Logic::Challenge(6, 1).Description(), "1回");
    // Has to come before the next description, which does need the point name and so loads the
    // event table.
    EXPECT_EQ(master.Loads("event/master"), 0) << "not asked for the point name";
    // Condition 4 is looked up as a character, the value gives 3, and the point name comes from
    // event 8 through challenge 5.
    EXPECT_EQ(Logic::Challenge(5, 1).Description(), "蒼真と3回花びら");
    EXPECT_EQ(Logic::Challenge(5, 2).Description(), "と3回花びら") << "no character id: no name";
    // Challenge 1 has no event, so the placeholder stays in the text instead of being replaced by
    // nothing.
    EXPECT_EQ(Logic::Challenge(1, 1).Description(), "赤を2回[:pointName:]") << "no event";

    Logic::Challenge step(5, 3);
    auto rewards = step.Rewards();
    // Stops the test here if the count is wrong, because the lines below index the first entry.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].assetId, 4);
    EXPECT_EQ(rewards[0].referenceId, 5);
    EXPECT_EQ(rewards[0].assetNumber, 6);
    // The setting row names no event; the id is taken from challenge 5.
    EXPECT_EQ(rewards[0].eventId, 8);
    EXPECT_EQ(step.ContentMaster().id, 41);
    // An unknown setting gives a default row with id 0.
    EXPECT_EQ(Logic::Challenge(5, 9).SettingMaster().id, 0);
}

TEST_F(ChallengeTest, EnumParseByUpperCaseName) {
    using QuestType = EnumList::QuestType;
    // The text is upper-cased before it is compared with the enumerator names, so mixed case
    // matches too. Unknown and empty texts both fall back to NONE.
    EXPECT_EQ(Logic::Challenge::EnumParse<QuestType>("main"), QuestType::MAIN);
    EXPECT_EQ(Logic::Challenge::EnumParse<QuestType>("Birthday_Event"), QuestType::BIRTHDAY_EVENT);
    EXPECT_EQ(Logic::Challenge::EnumParse<QuestType>("nosuch"), QuestType::NONE);
    EXPECT_EQ(Logic::Challenge::EnumParse<QuestType>(""), QuestType::NONE);
}

}  // namespace
