/*
 * Checks the read-only questions a User answers about itself: what is unlocked or cleared, whether
 * a game was interrupted, and lookups of decks, cards, tickets and counters. The answers combine
 * the user's rows, read from JSON, with quest, chapter, level and event tables and the noon clock.
 * The fixture supplies these tables, so an expected result follows from SetUp and the JSON
 * together. Many checks concern what comes back when a row is missing.
 */
#include <gtest/gtest.h>

#include "ReadUser.h"

#include "MasterDataFixture.h"
#include "Time/Clock.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "model/AppliEventManager.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

namespace {

using Zelvin::Game::EnumList;
using QuestType = EnumList::QuestType;

const Engine::DateTime NOON = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);

using ModelTest::Read;

class UserQuery : public ::testing::Test {
protected:
    void SetUp() override {
        // Chapter 1: stages 1 to 3 (row 3 before row 2); chapter 2: stages 4 to 6, from level 5.
        master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 1, .chapterId = 1},
                                                     {.id = 3, .chapterId = 1},
                                                     {.id = 2, .chapterId = 1},
                                                     {.id = 4, .chapterId = 2},
                                                     {.id = 5, .chapterId = 2},
                                                     {.id = 6, .chapterId = 2, .storyId = 9}});
        master.Put<DTO::DTOQuestMainChapter>("quest/main/chapter",
                                             {{.id = 1}, {.id = 2, .openConditionUserLevel = 5}});
        // Reaching 100 experience jumps from level 1 straight to level 5, the level that chapter 2
        // asks for.
        master.Put<DTO::DTOLevel>("level",
                                  {{.id = 1, .totalExperience = 0}, {.id = 5, .totalExperience = 100}});
        // Event stages have one table per event, with the event id at the end of the name. A
        // storyId marks a stage without a game to resume.
        master.Put<DTO::DTOQuestMain>("quest/event/stage/8", {{.id = 1}, {.id = 2, .storyId = 4}});
        master.Put<DTO::DTOQuestMain>("quest/event/stage/9", {{.id = 1}});
        // An event is forced to end one hour after endAt. At noon event 8 has ended but is not yet
        // forced (12:30), while event 9 passed that point one second ago (11:59:59).
        master.Put<DTO::DTOEventMaster>("event/master",
                                        {{.id = 8, .typeId = 2, .endAt = "2026-03-10 11:30:00"},
                                         {.id = 9, .typeId = 1, .endAt = "2026-03-10 10:59:59"}});
        Engine::Clock::SetNow(NOON);
        Zelvin::Game::GameDateTime::Reset(NOON);
    }
    void TearDown() override {
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        Engine::Clock::Reset();
    }
    TestSupport::MasterDataFixture master;
};

// A main stage opens when the stage with the next lower id in its chapter is cleared, whatever the
// row order. A chapter also needs the previous chapter's highest stage and the user level. In the
// last case stage 2 is the final row of chapter 1 and is cleared, and the level is reached, yet
// chapter 2 stays shut because stage 3 is not.
TEST_F(UserQuery, MainUnlocksFollowTheLastStageAndTheChapterLevel) {
    struct Case {
        const char* user;
        // Indexed from 0, so stage n is read at n - 1.
        std::vector<bool> stages;    // stages 1 to 6
        std::vector<bool> chapters;  // chapters 1 and 2
    };
    const Case cases[] = {
        {R"({})", {true, false, false, false, false, false}, {true, false}},
        {R"({"Quest":{"Main":{"Stage":[{"masterId":1,"clearCount":1}]}}})",
         {true, true, false, false, false, false},
         {true, false}},
        // Stage 3 (the highest id of chapter 1) cleared, stage 2 never played; level too low for chapter 2.
        {R"({"Quest":{"Main":{"Stage":[{"masterId":3,"clearCount":1}]}}})",
         {true, false, false, false, false, false},
         {true, false}},
        {R"({"experience":100,"Quest":{"Main":{"Stage":[{"masterId":3,"clearCount":1},{"masterId":4,"clearCount":0}]}}})",
         {true, false, false, true, false, false},
         {true, true}},
        {R"({"experience":100,"Quest":{"Main":{"Stage":[{"masterId":2,"clearCount":2}]}}})",
         {true, false, true, false, false, false},
         {true, false}},
    };
    for (const Case& c : cases) {
        auto user = Read(c.user);
        for (int stage = 1; stage <= 6; ++stage)
            EXPECT_EQ(user->IsUnlockStage(stage, QuestType::MAIN), c.stages[stage - 1])
                << c.user << " stage " << stage;
        for (int chapter = 1; chapter <= 2; ++chapter)
            EXPECT_EQ(user->IsUnlockChapter(chapter, QuestType::MAIN), c.chapters[chapter - 1])
                << c.user << " chapter " << chapter;
        // These rules hold for MAIN; the daily stage and the event chapter asked for here are open
        // to each of the users above.
        EXPECT_TRUE(user->IsUnlockStage(5, QuestType::DAILY));
        EXPECT_TRUE(user->IsUnlockChapter(2, QuestType::EVENT));
    }
}

// The quest type picks the branch to search, and for EVENT the event id must match as well. The
// JSON has no Main branch, which reads as not cleared.
TEST_F(UserQuery, ClearsMissionsAndTalksByBranch) {
    auto user = Read(R"({"Quest":{"Daily":{"Stage":[{"masterId":2,"clearCount":1,"isAchievedMission1":2,
                                                        "isAchievedMission2":1,"missionCount3":4,"eventId":5}]},
                                   "Event":{"Stage":[{"masterId":2,"clearCount":1,"eventId":5}],
                                            "Talk":[{"masterId":2,"eventId":5},{"masterId":2,"eventId":6},{"masterId":3,"eventId":5}]}}})");
    EXPECT_TRUE(user->IsClearedStage(2, QuestType::DAILY, 99)) << "the event id does not matter for DAILY";
    EXPECT_TRUE(user->IsClearedStage(2, QuestType::EVENT, 5));
    EXPECT_FALSE(user->IsClearedStage(2, QuestType::EVENT, 6));
    EXPECT_FALSE(user->IsClearedStage(2, QuestType::MAIN, 0));
    // The mission index starts at 0, so index 0 reads isAchievedMission1. Only the value 1 counts
    // as achieved.
    EXPECT_FALSE(user->IsClearedMission(2, 0, QuestType::DAILY, 0)) << "2 is not achieved";
    EXPECT_TRUE(user->IsClearedMission(2, 1, QuestType::DAILY, 0));
    // Index 3 lies past the third mission: it gives false here and a count of 0 below, not an
    // error.
    EXPECT_FALSE(user->IsClearedMission(2, 3, QuestType::DAILY, 0));
    EXPECT_EQ(user->MissionClearCount(2, 2, QuestType::DAILY, 0), 4);
    EXPECT_EQ(user->MissionClearCount(2, 3, QuestType::DAILY, 0), 0);
    // Of the three talks one has both master id 2 and event 5.
    EXPECT_EQ(user->GetQuestTalkList(QuestType::EVENT, 2, 5).size(), 1u);
    EXPECT_TRUE(user->GetQuestTalkList(QuestType::TUTORIAL, 2, 5).empty());
    // Called without an event id; what comes back is the user's own row, not a copy.
    EXPECT_EQ(user->GetUserQuestData(QuestType::EVENT, 2), user->Quest->Event->Stage[0]);
}

// A progress row counts as an interrupted game only if its stage exists, is not a story stage and,
// for an event, the forced end has not passed. Stage 1 of event 8 can thus still be resume at
// noon, although the event ended at 11:30.
TEST_F(UserQuery, UnfinishedGame) {
    struct Case {
        const char* progress;
        // Empty means that no interrupted game is expected.
        std::optional<QuestType> type;
        int eventId;
    };
    const Case cases[] = {
        {R"({"questTypeId":1,"masterId":4,"deckNo":3})", QuestType::MAIN, 0},
        {R"({"questTypeId":1,"masterId":6,"deckNo":3})", std::nullopt, 0},   // a story stage
        {R"({"questTypeId":1,"masterId":40,"deckNo":3})", std::nullopt, 0},  // no row
        {R"({"questTypeId":4,"masterId":1,"deckNo":3,"eventId":8})", QuestType::BIRTHDAY_EVENT, 8},
        {R"({"questTypeId":4,"masterId":2,"deckNo":3,"eventId":8})", std::nullopt, 0},
        {R"({"questTypeId":4,"masterId":1,"deckNo":3,"eventId":9})", std::nullopt, 0},  // forced end passed
        {R"({"questTypeId":5,"masterId":1,"deckNo":3})", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        // Starts from a std::string because two plain literals cannot be joined with +.
        auto user = Read(std::string(R"({"Quest":{"Progress":[)") + c.progress + "]}}");
        auto game = user->GetInterruptedStageInfo();
        // Has to stop the test on a mismatch: further down both optionals are dereferenced, and
        // only game is checked before that.
        ASSERT_EQ(game.has_value(), c.type.has_value()) << c.progress;
        // The deck counts as in use exactly when there is a game to resume, and only as a practice
        // deck; the rehearsal deck with the same number stays free.
        EXPECT_EQ(user->IsInUseDeck(3, EnumList::DeckType::PRACTICE), c.type.has_value()) << c.progress;
        EXPECT_FALSE(user->IsInUseDeck(3, EnumList::DeckType::REHEARSAL));
        if (!game) continue;
        EXPECT_EQ(game->questType, *c.type);
        EXPECT_EQ(game->eventId, c.eventId);
        EXPECT_EQ(game->deckNo, 3);
    }
    EXPECT_FALSE(Read("{}")->GetInterruptedStageInfo());
    EXPECT_FALSE(AppliEventManager::IsEventForcedEnd(8)) << "ended at 11:30, forced end at 12:30";
    EXPECT_TRUE(AppliEventManager::IsEventEnd(8));
    // Event id 0 stands for no event and does not count as ended.
    EXPECT_FALSE(AppliEventManager::IsEventEnd(0));
}

TEST_F(UserQuery, Lookups) {
    auto user = Read(
        R"({"Deck":[{"deckNo":4,"masterId":2,"userCardId1":9}],"Card":[{"id":7}],"Chara":[{"masterId":3,"experience":5}],
        "Memory":{"Story":[{"masterId":1,"viewedAt":""},{"masterId":2,"viewedAt":"2026-01-01 00:00:00"}]},
        "Gacha":{"Count":[{"masterId":1,"gachaDetailId":2,"drawCount":6}]},
        "Ticket":[{"masterId":5,"deletedAt":"x"},{"masterId":5,"expiredAt":"2026-03-10 13:00:00"},
                  {"masterId":5,"expiredAt":"2026-03-10 11:59:00"},{"masterId":5,"expiredAt":"2026-03-10 12:00:00"},
                  {"masterId":5,"expiredAt":"never"}],
        "Login":{"Bonus":{"Birthday":[{"id":1}]}},"Trophy":[{"masterId":8}],"Count":[{"masterId":1,"number":12}]})");
    // The user holds deck 4 only as a rehearsal deck. Asking for the practice one yields a blank
    // deck with that number instead of null, and the size check below shows it is not stored in
    // the user.
    auto team = user->GetDeck(4, EnumList::DeckType::PRACTICE);
    EXPECT_EQ(team->deckNo, 4);
    EXPECT_FALSE(team->IsFullMember()) << "a missing team has empty slots";
    EXPECT_EQ(user->Deck.size(), 1u);
    EXPECT_EQ(user->GetDeck(4, EnumList::DeckType::REHEARSAL), user->Deck[0]);
    EXPECT_EQ(user->FindCard(7), user->Card[0]);
    // Missing cards come back as null, so a caller has to check. A missing character, by contrast,
    // is a blank record with the requested master id and 0 experience, again not added to the
    // list.
    EXPECT_FALSE(user->FindCard(8));
    EXPECT_EQ(user->FindChara(3)->experience, 5);
    EXPECT_EQ(user->FindChara(4)->experience, 0);
    EXPECT_EQ(user->FindChara(4)->masterId, 4);
    EXPECT_EQ(user->Chara.size(), 1u);
    // The row exists but viewedAt is empty, which counts as unread, just like having no row.
    EXPECT_FALSE(user->IsAlreadyReadStory(1));
    EXPECT_TRUE(user->IsAlreadyReadStory(2));
    EXPECT_FALSE(user->IsAlreadyReadStory(3));
    EXPECT_EQ(user->GetGachaPulledCountBy(1, 2), 6);
    // Both the gacha and its detail id have to match.
    EXPECT_EQ(user->GetGachaPulledCountBy(1, 3), 0);
    // Of five tickets the deleted one and the one that expired at 11:59 drop out. Expiring exactly
    // now still counts, and so does a time that cannot be read.
    EXPECT_EQ(user->GetTicketNumBy(5), 3) << "in an hour, exactly now and never";
    EXPECT_TRUE(user->HasLoginBonus());
    EXPECT_TRUE(user->isUnlockTrophy(8));
    EXPECT_FALSE(user->isUnlockTrophy(9));
    EXPECT_EQ(user->GetCount(EnumList::CountType::LOGIN_COUNT), 12);
    // An empty user has none of these records, and the lookups must cope: 0, false and null.
    auto fresh = Read("{}");
    EXPECT_EQ(fresh->GetCount(EnumList::CountType::LOGIN_COUNT), 0);
    EXPECT_FALSE(fresh->HasLoginBonus());
    EXPECT_FALSE(fresh->FindMemoryVoice(1));
}

}  // namespace
