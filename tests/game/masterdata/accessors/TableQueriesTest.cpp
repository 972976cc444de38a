/*
 * Checks the queries that accessors offer on top of plain loading: filters, lookups by id or
 * story, the next story step and grouping by sequence. Each test puts small tables into a
 * MasterDataFixture under the path the accessor asks for, then queries through the registry
 * fields. Single lookups answer a miss with a record whose id is 0, and list or group queries
 * answer with an empty result. Row order matters throughout, since the first match wins and lists
 * keep the order of the file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MasterDataFixture.h"
#include "masterdata/accessors/ChallengeContentMasterAccessor.h"
#include "masterdata/accessors/CharaLoveMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestDailyMasterAccessor.h"
#include "masterdata/accessors/QuestMainMasterAccessor.h"
#include "masterdata/accessors/QuestMainTalkMasterAccessor.h"
#include "masterdata/records/DTOChallengeContent.h"
#include "masterdata/records/DTOCharaLove.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainTalk.h"

namespace {

using DTO::DTOCharaLove;
using DTO::DTOItem;
using TestSupport::MasterDataFixture;
using Zelvin::Game::MasterDataAccessor;

// Takes any range whose elements have an id. Order is kept and nothing is sorted, so comparing the
// result with a list of ids checks the order of a query as well as its content.
std::vector<int> Ids(const auto& records) {
    std::vector<int> ids;
    for (const auto& record : records)
        ids.push_back(record.id);
    return ids;
}

class ItemQueries : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows are chosen to collide. Items 11 and 13 agree in type, rarity and attribute, 14
        // differs from them in attribute alone, and 10 and 15 have types that differ only in the
        // case of the first letter.
        master.Put<DTOItem>("item", {
                                        {.id = 10, .type = "Action", .attribute = 0, .rarity = 1},
                                        {.id = 11, .type = "Jewel", .attribute = 2, .rarity = 3},
                                        {.id = 12, .type = "Battle", .attribute = 0, .rarity = 1},
                                        {.id = 13, .type = "Jewel", .attribute = 2, .rarity = 3},
                                        {.id = 14, .type = "Jewel", .attribute = 1, .rarity = 3},
                                        {.id = 15, .type = "action", .attribute = 0, .rarity = 1},
                                    });
    }
    MasterDataFixture master;
};

TEST_F(ItemQueries, FindJewelTakesTheFirstMatchOfAllThree) {
    struct Case {
        int rarity;
        int attribute;
        int id;
    };
    // Rarity 3 with attribute 2 fits both 11 and 13, and the earlier row wins. Rarity 1 with
    // attribute 0 fits items 10, 12 and 15, but none of them is a Jewel, so the answer is id 0.
    // The other two misses each fail on one value only: 3, 3 on the attribute and 2, 2 on the
    // rarity.
    const Case cases[] = {{3, 2, 11}, {3, 1, 14}, {3, 3, 0}, {1, 0, 0}, {2, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rarity " << c.rarity << " attribute " << c.attribute);
        EXPECT_EQ(MasterDataAccessor::item->FindJewel(c.rarity, c.attribute).id, c.id);
    }
}

TEST_F(ItemQueries, ListQueriesKeepFileOrderAndCase) {
    EXPECT_EQ(Ids(MasterDataAccessor::item->FindAllJewel()), (std::vector<int>{11, 13, 14}));
    EXPECT_EQ(Ids(MasterDataAccessor::item->FindByType("Action")), std::vector<int>{10});
    EXPECT_EQ(Ids(MasterDataAccessor::item->FindByType("action")), std::vector<int>{15});
    // Type is compared exactly: item 12 is "Battle", so the upper-case spelling finds nothing.
    EXPECT_TRUE(MasterDataAccessor::item->FindByType("BATTLE").empty());
    EXPECT_TRUE(MasterDataAccessor::item->FindByType("").empty());
}

TEST(ItemMasterAccessor, NoJewelsGivesAnEmptyList) {
    MasterDataFixture master;
    // No table has been put yet, so this covers a missing table; the call at the end covers a
    // table that has rows but no Jewel.
    EXPECT_TRUE(MasterDataAccessor::item->FindAllJewel().empty());
    master.Put<DTOItem>("item", {{.id = 1, .type = "Action"}});
    // The accessor has already been queried once, so it is cleared before the new table is read.
    MasterDataAccessor::item->Clear();
    EXPECT_TRUE(MasterDataAccessor::item->FindAllJewel().empty());
}

TEST(CharaLoveMasterAccessor, FindMatchesTheStoryAndNextStoryFollowsTheId) {
    MasterDataFixture master;
    // Story 301 stands in two rows, ids 2 and 4, to show which one a lookup takes.
    master.Put<DTOCharaLove>("chara/love/3", {{.id = 1, .storyId = 300},
                                              {.id = 2, .storyId = 301},
                                              {.id = 3, .storyId = 302},
                                              {.id = 4, .storyId = 301}});
    auto& love = *MasterDataAccessor::charaLove;
    EXPECT_EQ(love.Find(3, 301).id, 2);
    // The second argument is a story id and not the row's id: a row with id 2 exists, but no row
    // has story 2.
    EXPECT_EQ(love.Find(3, 2).id, 0);
    struct Case {
        int storyId;
        int next;
    };
    // The last step has no successor; an unknown story counts as step 0, so step 1 follows.
    const Case cases[] = {{300, 2}, {301, 3}, {302, 4}, {999, 1}};
    // NextStory finds the row of the story, then looks for the row whose id is one higher. Story
    // 301 is first found at id 2, so the answer is 3; taking the later row, id 4, would lead to
    // the missing id 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storyId);
        EXPECT_EQ(love.NextStory(3, c.storyId).id, c.next);
    }
    master.Put<DTOCharaLove>("chara/love/4", {{.id = 5, .storyId = 400}});
    // The successor is found by id, not by position: id 5 leads to id 6, which is absent. In the
    // next line the unknown story counts as step 0, and this table has no id 1 either.
    EXPECT_EQ(love.NextStory(4, 400).id, 0);
    EXPECT_EQ(love.NextStory(4, 1).id, 0);
}

TEST(TableQueries, FindByIdOfEachTable) {
    MasterDataFixture master;
    master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 101}, {.id = 102}});
    // Daily quests use the same record type as main quests but a table of their own, so id 201
    // must be found through questDaily and missed through questMain.
    master.Put<DTO::DTOQuestMain>("quest/daily", {{.id = 201}});
    master.Put<DTO::DTOChallengeContent>("challenge/content", {{.id = 7}});
    EXPECT_EQ(MasterDataAccessor::questMain->FindById(102).id, 102);
    EXPECT_EQ(MasterDataAccessor::questMain->FindById(201).id, 0);
    EXPECT_EQ(MasterDataAccessor::questDaily->FindById(201).id, 201);
    EXPECT_EQ(MasterDataAccessor::challengeContent->FindById(7).id, 7);
    EXPECT_EQ(MasterDataAccessor::challengeContent->FindById(8).id, 0);
}

TEST(QuestMainTalkMasterAccessor, FindEventGroupDataGroupsBySequenceInFileOrder) {
    MasterDataFixture master;
    // The sequences alternate 2, 1, 2, 1, so grouping only neighbouring rows would give four
    // groups instead of two.
    master.Put<DTO::DTOQuestMainTalk>("quest/main/talk/9", {{.id = 1, .sequence = 2},
                                                            {.id = 2, .sequence = 1},
                                                            {.id = 3, .sequence = 2},
                                                            {.id = 4, .sequence = 1}});
    master.Put<DTO::DTOQuestMainTalk>("quest/main/talk/10",
                                      {{.id = 5, .sequence = 4}, {.id = 6, .sequence = 4}});
    auto groups = MasterDataAccessor::questMainTalk->FindEventGroupData(9);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(Ids(groups[1]), (std::vector<int>{2, 4}));
    EXPECT_EQ(Ids(groups[2]), (std::vector<int>{1, 3}));
    auto one = MasterDataAccessor::questMainTalk->FindEventGroupData(10);
    ASSERT_EQ(one.size(), 1u);
    // The group is reached by its sequence value 4, not by its position among the groups.
    EXPECT_EQ(Ids(one[4]), (std::vector<int>{5, 6}));
    // No table was put for 11, and a missing table gives no groups, not an error.
    EXPECT_TRUE(MasterDataAccessor::questMainTalk->FindEventGroupData(11).empty());
}

}  // namespace
