/*
 * Checks how the master data accessors find records, keep tables and recover from a table that
 * cannot load. Each test builds a fixture, puts tables in it under keys such as "card" or
 * "tutorial/talk/1", reads them through the registry's accessors, and counts with Loads() how
 * often a key was asked for. The cases go from plain tables to tables picked by a number, then to
 * tables picked by event, number and quest type. The counts tell a kept table from one that was
 * read again, so an extra lookup added to a test can change the number it expects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MasterDataFixture.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestDailyTalkMasterAccessor.h"
#include "masterdata/accessors/QuestEventTalkMasterAccessor.h"
#include "masterdata/accessors/QuestMainTalkMasterAccessor.h"
#include "masterdata/accessors/QuestTutorialTalkMasterAccessor.h"
#include "masterdata/accessors/SettingMasterAccessor.h"
#include "masterdata/accessors/TutorialTalkMasterAccessor.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOQuestMainTalk.h"
#include "masterdata/records/DTOSetting.h"
#include "masterdata/records/DTOTutorialTalk.h"

namespace {

using DTO::DTOCard;
using DTO::DTOQuestMainTalk;
using TestSupport::MasterDataFixture;
using Zelvin::Game::DTOCache;
using Zelvin::Game::MasterDataAccessor;
using QuestType = Zelvin::Game::EnumList::QuestType;

// Gathers the ids in the order of the records, so a comparison also checks order and repeats. The
// cast lets record types with signed and unsigned ids share it.
std::vector<int> Ids(const auto& records) {
    std::vector<int> ids;
    for (const auto& record : records)
        ids.push_back(static_cast<int>(record.id));
    return ids;
}

// The ids are put out of order on purpose: All() must give 5, 3, 9 as in the table, while Find()
// goes by id.
TEST(AccessorBase, FindAnswersTheRecordOrTheZeroRecord) {
    MasterDataFixture master;
    master.Put<DTOCard>("card", {{.id = 5, .rarity = 2}, {.id = 3, .rarity = 1}, {.id = 9, .rarity = 3}});
    EXPECT_EQ(MasterDataAccessor::card->Find(3).rarity, 1);
    const DTOCard& miss = MasterDataAccessor::card->Find(4);
    EXPECT_EQ(miss, DTOCard{});
    EXPECT_EQ(Ids(MasterDataAccessor::card->All()), (std::vector<int>{5, 3, 9}));
    // Two Finds and one All() share a single load.
    EXPECT_EQ(master.Loads("card"), 1);
}

// The same variable serves the hit and the miss, so the record left from id 5 shows whether a miss
// really resets it.
TEST(AccessorBase, TryGetValueZeroesItsArgumentOnAMiss) {
    MasterDataFixture master;
    master.Put<DTOCard>("card", {{.id = 5, .rarity = 2}});
    DTOCard card;
    EXPECT_TRUE(MasterDataAccessor::card->TryGetValue(5, card));
    EXPECT_EQ(card.rarity, 2);
    EXPECT_FALSE(MasterDataAccessor::card->TryGetValue(6, card));
    EXPECT_EQ(card, DTOCard{});
}

// Clear() on one accessor drops its own hold on the table but not the cached one, so the next
// Find() gets the same container and the count stays at 1.
TEST(AccessorBase, ClearThenFindComesFromTheCache) {
    MasterDataFixture master;
    master.Put<DTOCard>("card", {{.id = 5}});
    const auto table = MasterDataAccessor::card->Container();
    MasterDataAccessor::card->Clear();
    EXPECT_EQ(MasterDataAccessor::card->Find(5).id, 5);
    EXPECT_EQ(MasterDataAccessor::card->Container(), table);
    EXPECT_EQ(master.Loads("card"), 1);
}

// Callers walk All() at once, so a table that cannot load answers an empty list, and it is asked
// for again at every use until it loads.
TEST(AccessorBase, MissingTableAnswersEmptyUntilItAppears) {
    MasterDataFixture master;
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(MasterDataAccessor::card->All().empty());
        EXPECT_EQ(MasterDataAccessor::card->Find(5).id, 0);
    }
    // Two rounds of All() and Find() make four requests, because a failed load is not remembered.
    // Once the table is there, the next Find() makes the fifth and the All() after it adds none.
    EXPECT_EQ(master.Loads("card"), 4);
    master.Put<DTOCard>("card", {{.id = 5}});
    EXPECT_EQ(MasterDataAccessor::card->Find(5).id, 5);
    EXPECT_EQ(MasterDataAccessor::card->All().size(), 1u);
    EXPECT_EQ(master.Loads("card"), 5);
}

// 4000000000 is above the largest 32-bit signed value, 2147483647, so a signed key would not hold
// this id.
TEST(AccessorBase, SettingIsKeyedUnsigned) {
    MasterDataFixture master;
    master.Put<DTO::DTOSetting>("setting", {{.id = 4000000000u, .type = "bgm"}});
    EXPECT_EQ(MasterDataAccessor::setting->Find(4000000000u).type, "bgm");
}

TEST(SequenceAccessorBase, KeepsOneTablePerNumber) {
    MasterDataFixture master;
    master.Put<DTO::DTOTutorialTalk>("tutorial/talk/1", {{.id = 2}, {.id = 1}});
    // A table that exists but has no records reads like a missing one: All() is empty and Find()
    // gives id 0.
    master.Put<DTO::DTOTutorialTalk>("tutorial/talk/2", {});
    auto& talk = *MasterDataAccessor::tutorialTalk;
    EXPECT_EQ(Ids(talk.All(1)), (std::vector<int>{2, 1}));
    EXPECT_EQ(talk.Find(1, 1).id, 1);
    EXPECT_EQ(talk.Find(1, 3).id, 0);
    EXPECT_TRUE(talk.All(2).empty());
    EXPECT_EQ(talk.Find(2, 1).id, 0);
    EXPECT_EQ(master.Loads("tutorial/talk/1"), 1);

    // Number 3 fails twice before its table is put, and the Find() that follows loads it, which
    // makes three requests. Number 1 is untouched by these failures.
    EXPECT_TRUE(talk.All(3).empty());
    EXPECT_TRUE(talk.All(3).empty());
    master.Put<DTO::DTOTutorialTalk>("tutorial/talk/3", {{.id = 8}});
    EXPECT_EQ(talk.Find(3, 8).id, 8);
    EXPECT_EQ(master.Loads("tutorial/talk/3"), 3);

    talk.Clear();
    EXPECT_EQ(talk.Find(1, 2).id, 2);
    EXPECT_EQ(master.Loads("tutorial/talk/1"), 1);
}

// Main, daily and tutorial talk share one record type, so only their folders keep them apart. The
// same number 4 and id 1 give sequence 10 from one and 20 from the other, and the tutorial folder
// stays empty.
TEST(SequenceAccessorBase, TalkAccessorsOfOneRecordKeepTheirOwnTables) {
    MasterDataFixture master;
    master.Put<DTOQuestMainTalk>("quest/main/talk/4", {{.id = 1, .sequence = 10}});
    master.Put<DTOQuestMainTalk>("quest/daily/talk/4", {{.id = 1, .sequence = 20}});
    EXPECT_EQ(MasterDataAccessor::questMainTalk->Find(4, 1).sequence, 10);
    EXPECT_EQ(MasterDataAccessor::questDailyTalk->Find(4, 1).sequence, 20);
    EXPECT_TRUE(MasterDataAccessor::questTutorialTalk->All(4).empty());
}

// A table is kept by event and number without the quest type. After event 12, number 3 was loaded
// as EVENT, asking as BIRTHDAY_EVENT gives the story record again, sequence 1, and the birthday
// key is never requested.
TEST(EventSequenceAccessorBase, TheFirstQuestTypeChoosesTheTable) {
    MasterDataFixture master;
    master.Put<DTOQuestMainTalk>("quest/event/talk/story/event12/3", {{.id = 1, .sequence = 1}});
    master.Put<DTOQuestMainTalk>("quest/event/talk/birthday/event12/3", {{.id = 1, .sequence = 2}});
    auto& talk = *MasterDataAccessor::questEventTalk;
    EXPECT_EQ(talk.Find(12, 3, 1, QuestType::EVENT).sequence, 1);
    EXPECT_EQ(talk.Find(12, 3, 1, QuestType::BIRTHDAY_EVENT).sequence, 1);
    EXPECT_EQ(master.Loads("quest/event/talk/birthday/event12/3"), 0);
    EXPECT_EQ(talk.Find(12, 3, 2, QuestType::EVENT), DTOQuestMainTalk{});
}

TEST(EventSequenceAccessorBase, AFailedNumberIsAskedAgainAndOthersWork) {
    MasterDataFixture master;
    master.Put<DTOQuestMainTalk>("quest/event/talk/story/event12/4", {{.id = 7}});
    auto& talk = *MasterDataAccessor::questEventTalk;
    EXPECT_TRUE(talk.All(12, 3, QuestType::EVENT).empty());
    EXPECT_EQ(Ids(talk.All(12, 4, QuestType::EVENT)), std::vector<int>{7});
    master.Put<DTOQuestMainTalk>("quest/event/talk/story/event12/3", {{.id = 6}});
    EXPECT_EQ(Ids(talk.All(12, 3, QuestType::EVENT)), std::vector<int>{6});
    // One request failed before the table was put and one succeeded after it. Loading number 4 in
    // between neither hid the failure of number 3 nor counted towards it.
    EXPECT_EQ(master.Loads("quest/event/talk/story/event12/3"), 2);

    const auto table = talk.Container(12, 3, QuestType::EVENT);
    talk.Clear();
    EXPECT_EQ(talk.Container(12, 3, QuestType::EVENT), table);
    EXPECT_EQ(master.Loads("quest/event/talk/story/event12/3"), 2);
}

}  // namespace
