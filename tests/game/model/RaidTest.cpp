/*
 * Checks raids: their master rows, their remaining time, and what a user's saved battle data says
 * about running raids, unlocks, rewards and teams. The fixture supplies main and event tables and
 * stops both clocks at noon, so escape times in the tests are read against a known moment. Event
 * id 0 stands for the main rehearsal, and another value selects that event's tables and rows. User
 * lookups hand back the held row when one fits and otherwise a fresh object with starting values.
 */
#include "model/Raid.h"

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "ReadUser.h"
#include "ServerClock.h"
#include "masterdata/records/DTOBattleEventRaid.h"
#include "masterdata/records/DTOBattleEventStage.h"
#include "masterdata/records/DTOBattleMainRaid.h"
#include "masterdata/records/DTOBattleMainStage.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

namespace {

const Engine::DateTime NOON = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);

// The clocks are process-wide, so TearDown has to release them or later tests would still see
// noon.
class RaidTest : public ::testing::Test {
protected:
    void SetUp() override {
        master.Put<DTO::DTOBattleMainStage>("battle/main/stage", {{.id = 1, .name = "講堂", .attribute = 2}});
        master.Put<DTO::DTOBattleMainRaid>(
            "battle/main/raid/1", {{.id = 10, .level = 1, .hp = 100}, {.id = 11, .level = 2, .hp = 200}});
        master.Put<DTO::DTOBattleEventStage>("battle/event/stage/5",
                                             {{.id = 1, .name = "特別", .attribute = 3, .typeId = 2}});
        // Both rows have level 1 and the one for stage 2 comes first; a search by level alone
        // would return id 20 instead of 21.
        master.Put<DTO::DTOBattleEventRaid>(
            "battle/event/raid/5",
            {{.id = 20, .stageId = 2, .level = 1, .hp = 7}, {.id = 21, .stageId = 1, .level = 1, .hp = 500}});
        ModelTest::SetServerNow(NOON);
    }
    void TearDown() override { ModelTest::ResetServerClock(); }
    TestSupport::MasterDataFixture master;
};

TEST_F(RaidTest, MasterRowsComeFromTheMainOrTheEventTables) {
    // Level 2 has 200 hit points, so 150 left means 50 damage. The level picks the raid row and
    // masterId picks the stage.
    Logic::Raid main{.masterId = 1, .level = 2, .currentHp = 150};
    EXPECT_EQ(main.stageMaster().name, "講堂");
    EXPECT_EQ(main.raidMaster().id, 11);
    EXPECT_EQ(main.currentTotalDamage(), 50);
    EXPECT_FALSE(main.IsEventRaid());
    EXPECT_FALSE(main.IsSpecialRehearsal());

    Logic::Raid event{.masterId = 1, .level = 1, .eventId = 5};
    EXPECT_EQ(event.stageMaster().name, "特別");
    EXPECT_EQ(event.raidMaster().id, 21) << "the row of its stage";
    EXPECT_TRUE(event.IsEventRaid());
    EXPECT_TRUE(event.IsSpecialRehearsal());

    // Stage 9 is in no table; both lookups then answer with zeroed rows that can still be read.
    Logic::Raid missing{.masterId = 9, .level = 1};
    EXPECT_EQ(missing.stageMaster().attribute, 0);
    EXPECT_EQ(missing.raidMaster().hp, 0);
}

// From 12:00:00 to 12:01:30 is 90 seconds. A past time gives zero and never a negative span.
TEST_F(RaidTest, RemainingTime) {
    Logic::Raid raid;
    raid.escapedAt = "2026-03-10 12:01:30";
    EXPECT_EQ(raid.GetRemainingTime(), Engine::TimeSpan::FromSeconds(90));
    EXPECT_TRUE(raid.IsInTerm());
    raid.escapedAt = "2026-03-10 11:59:59";
    EXPECT_EQ(raid.GetRemainingTime(), Engine::TimeSpan{});
    EXPECT_FALSE(raid.IsInTerm());
    // An unreadable time also gives zero remaining but still counts as in term, so zero remaining
    // alone does not mean that the raid is over.
    raid.escapedAt = "soon";
    EXPECT_EQ(raid.GetRemainingTime(), Engine::TimeSpan{});
    EXPECT_TRUE(raid.IsInTerm());
}

// Stage 1 has an escaped raid ahead of a running one, and stage 2 has a raid with status 1 ahead
// of one with status 0. The order of the rows matters to the expected answers.
TEST_F(RaidTest, CurrentRaidOfAStage) {
    auto user = ModelTest::Read(R"({"Battle": {"Main": {
        "Stage": [{"masterId": 1, "nextLevel": 2, "winCount": 73}, {"masterId": 2, "winCount": 49, "eventId": 5}],
        "Raid": [{"id": 1, "masterId": 1, "level": 1, "status": 0, "escapedAt": "2026-03-10 11:00:00"},
                 {"id": 2, "masterId": 1, "level": 1, "status": 0, "escapedAt": "2026-03-10 13:00:00"},
                 {"id": 3, "masterId": 2, "level": 1, "status": 1, "eventId": 5},
                 {"id": 4, "masterId": 2, "level": 1, "status": 0, "eventId": 5, "escapedAt": "later"}]}}})");
    // The replacement raid starts at the stage's nextLevel, 2, and takes its 200 hit points from
    // the master row of that level.
    auto fresh = user->GetCurrentRehearsalRaid(0, 1);
    EXPECT_EQ(fresh->id, 0) << "the first match escaped; the next one is not looked at";
    EXPECT_EQ(fresh->level, 2);
    EXPECT_EQ(fresh->currentHp, 200);
    EXPECT_EQ(fresh->escapedAt, Engine::OptionalText(""));
    EXPECT_EQ(user->GetCurrentRehearsalRaid(5, 2), user->Battle->Main->Raid->at(3))
        << "held, no readable escape";
    // Stage 3 has neither progress nor master rows, so the raid falls back to level 1 with no hit
    // points.
    auto none = user->GetCurrentRehearsalRaid(0, 3);
    EXPECT_EQ(none->level, 1);
    EXPECT_EQ(none->currentHp, 0);

    EXPECT_EQ(user->GetActiveEventRehearsal(5)->id, 4);
    EXPECT_EQ(user->GetActiveEventRehearsal(0)->id, 0) << "the main rehearsal has no event raid";
    EXPECT_EQ(user->GetActiveEventRehearsal(6)->id, 0);
}

// Stage 1 has an event row with 73 wins and a main row with 10. Unlocking stage 2 looks at the
// first of them, while progress and cleared level pick the row by event id.
TEST_F(RaidTest, ProgressUnlocksAndRewards) {
    auto user = ModelTest::Read(R"({"Battle": {"Main": {
        "Stage": [{"masterId": 1, "winCount": 73, "eventId": 5}, {"masterId": 1, "winCount": 10},
                  {"masterId": 2, "winCount": 49}],
        "Reward": [{"stageId": 1, "masterId": 3, "receivedAt": "2026-03-01 00:00:00"},
                   {"stageId": 1, "masterId": 4, "receivedAt": ""}]}},
        "Deck": [{"deckNo": 1, "masterId": 1, "attribute": 2}, {"deckNo": 4, "masterId": 2, "attribute": 2},
                 {"deckNo": 6, "masterId": 2, "attribute": 2}]})");
    EXPECT_TRUE(user->IsUnlockedRehearsal(1));
    EXPECT_TRUE(user->IsUnlockedRehearsal(2)) << "the first row of stage 1, whichever rehearsal";
    EXPECT_FALSE(user->IsUnlockedRehearsal(3)) << "49 wins";
    EXPECT_FALSE(user->IsUnlockedRehearsal(4));
    // The cleared level is not simply the win count: 73 wins give 50, whereas 10 wins give 10.
    EXPECT_EQ(user->GetClearedRehearsalStageLevel(5, 1), 50);
    EXPECT_EQ(user->GetClearedRehearsalStageLevel(0, 1), 10);
    EXPECT_EQ(user->GetClearedRehearsalStageLevel(0, 3), 0);
    EXPECT_EQ(user->GetRehearsalStageProgress(0, 2), user->Battle->Main->Stage->at(2));
    // The event has no row for stage 2; the fresh one starts at level 1 and keeps the event id it
    // was asked for.
    auto fresh = user->GetRehearsalStageProgress(5, 2);
    EXPECT_EQ(fresh->nextLevel, 1);
    EXPECT_EQ(fresh->eventId, 5);
    // An empty receivedAt counts as not received, and a reward of the main rehearsal does not
    // count for the event.
    EXPECT_TRUE(user->IsReceivedRehearsalReward(0, 1, 3));
    EXPECT_FALSE(user->IsReceivedRehearsalReward(0, 1, 4));
    EXPECT_FALSE(user->IsReceivedRehearsalReward(5, 1, 3));

    // Deck 1 shares attribute 2 but has another masterId than decks 4 and 6, so it is passed over
    // and 4 wins as the first. Without a match the answer is deck 1.
    EXPECT_EQ(user->GetCurrentRehearsalDeckNo(0, 1), 4)
        << "the first rehearsal team of the stage's attribute";
    EXPECT_EQ(user->GetCurrentRehearsalDeckNo(5, 1), 1) << "attribute 3: no such team";
    // A user without battle data must get an answer too, not a null access.
    EXPECT_FALSE(std::make_shared<User>()->IsUnlockedRehearsal(2));
}

}  // namespace
