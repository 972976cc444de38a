/*
 * Checks how quests, stages, missions and the previous-stage lookup get their data from master
 * tables. The fixture fills the tables first; the tests then build small objects that hold little
 * more than ids and a quest type, and the methods under test find the matching rows. Quest type
 * and event id decide which table is read, so several ids are repeated across the main and event
 * tables with different contents. A lookup without a row yields a default value instead of
 * failing.
 */
#include "model/Quest.h"

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOQuestMainMission.h"
#include "masterdata/records/DTOQuestMainRewardMission.h"
#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "masterdata/records/DTOStoryMain.h"
#include "model/User.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using StageType = Zelvin::Game::EnumList::StageType;

// GoogleTest builds a new fixture object for each test, so the tables a test replaces are put back
// by the next SetUp.
class QuestView : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 3 stands before row 2 on purpose, so table order and id order differ. Row 1 leaves
        // its first mission slot unset and has no story, while rows 2 and 3 carry story ids.
        master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 1,
                                                      .chapterId = 1,
                                                      .rewardMissionId = 7,
                                                      .missionId2 = 7,
                                                      .missionValue2 = 3,
                                                      .missionCondition2 = "赤",
                                                      .missionId3 = 9},
                                                     {.id = 3, .chapterId = 2, .storyId = 1005},
                                                     {.id = 2, .chapterId = 1, .storyId = 10203}});
        master.Put<DTO::DTOQuestMainChapter>("quest/main/chapter", {{.id = 1, .title = "一章"}});
        // The two event stages lie in different chapters, which shows whether an event quest
        // filters by chapter.
        master.Put<DTO::DTOQuestMain>("quest/event/stage/8",
                                      {{.id = 1, .chapterId = 1}, {.id = 2, .chapterId = 5}});
        master.Put<DTO::DTOQuestMainChapter>("quest/event/chapter/8", {{.id = 5, .title = "イベント"}});
        master.Put<DTO::DTOQuestMainMission>(
            "quest/main/mission", {{.id = 7, .text = "[:value:]回[:condition:]で[:value:]"}, {.id = 9}});
        // Id 7 also exists in the main mission table, so the text tells which table was read.
        master.Put<DTO::DTOQuestMainMission>("quest/event/mission", {{.id = 7, .text = "event"}});
        master.Put<DTO::DTOQuestMainRewardMission>(
            "quest/main/reward/mission", {{.id = 7, .assetId = 4, .referenceId = 5, .assetNumber = 2}});
        // Three titles for stage 1 make one seen talk worth a third of the progress.
        master.Put<DTO::DTOQuestMainTalkTitle>("quest/main/talk/title/1",
                                               {{.id = 1, .talkId = 11, .title = "a"},
                                                {.id = 2, .talkId = 12, .title = "b"},
                                                {.id = 3, .talkId = 13, .title = "c"}});
        master.Put<DTO::DTOStoryMain>("story/main", {{.id = 10203, .title = "出会い"}});
    }
    // Sets just the identifying fields; chapter, story and missions stay at their defaults and
    // have to come from the tables.
    static Logic::Stage MakeStage(int stageId, QuestType type, int eventId = 0) {
        Logic::Stage stage;
        stage.stageId = stageId;
        stage.questType = type;
        stage.eventId = eventId;
        return stage;
    }
    TestSupport::MasterDataFixture master;
};

// A main quest keeps the stages of its chapter: chapter 1 gives rows 1 and 2 and leaves out row 3.
// An event quest takes the whole event, so chapter 5 still returns the stage of chapter 1.
TEST_F(QuestView, StagesOfAChapterOrOfAWholeEvent) {
    Logic::Quest main;
    main.chapterId = 1;
    main.questType = QuestType::MAIN;
    ASSERT_EQ(main.Stages().size(), 2u);
    EXPECT_EQ(main.Stages()[0].stageId, 1);
    EXPECT_EQ(main.Stages()[1].stageId, 2);
    EXPECT_EQ(main.Stages()[1].chapterId, 1);
    EXPECT_EQ(main.Master().title, "一章");

    Logic::Quest event;
    event.chapterId = 5;
    event.eventId = 8;
    event.questType = QuestType::EVENT;
    ASSERT_EQ(event.Stages().size(), 2u) << "every stage of the event";
    EXPECT_EQ(event.Stages()[0].eventId, 8);
    EXPECT_EQ(event.Master().title, "イベント");

    // Chapter 1 exists in the main table, so the empty answers come from the quest type and not
    // from a missing id.
    Logic::Quest none;
    none.chapterId = 1;
    none.questType = QuestType::REHEARSAL_MAIN;
    EXPECT_TRUE(none.Stages().empty());
    EXPECT_EQ(none.Master().id, 0);
}

// A story id on the row makes a stage a story stage. The number matches the end of that id: 10203
// gives 3 and 1005 gives 5.
TEST_F(QuestView, StoryStagesAndMissingRows) {
    auto story = MakeStage(2, QuestType::MAIN);
    EXPECT_EQ(story.Type(), StageType::STORY);
    EXPECT_EQ(story.StoryNumber(), 3);
    EXPECT_EQ(story.StoryTitle(), "出会い");
    EXPECT_EQ(MakeStage(3, QuestType::MAIN).StoryNumber(), 5);

    auto missing = MakeStage(40, QuestType::MAIN);
    EXPECT_EQ(missing.Type(), StageType::STAGE);
    EXPECT_EQ(missing.StoryNumber(), 0);
    EXPECT_EQ(missing.StoryTitle(), "");
    EXPECT_TRUE(missing.Missions().empty());
    // The count is taken before the table is replaced. Clear has to follow Put so that the
    // accessor drops its cached rows; the same stage object must then find row 40, which means it
    // may not remember the earlier miss.
    const int loads = master.Loads("quest/main");
    master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 40, .storyId = 7}});
    Zelvin::Game::MasterDataAccessor::Clear();
    EXPECT_EQ(missing.Type(), StageType::STORY) << "a missing row is looked up again";
    EXPECT_GT(master.Loads("quest/main"), loads);
}

TEST_F(QuestView, MissionsRewardAndDescriptions) {
    auto stage = MakeStage(1, QuestType::MAIN);
    auto& missions = stage.Missions();
    ASSERT_EQ(missions.size(), 2u) << "the empty first slot is skipped";
    EXPECT_EQ(missions[0].missionId, 7);
    EXPECT_EQ(missions[1].missionId, 9);
    // Value 3 and condition 赤 come from the quest row and the template from the mission row. Both
    // value marks are filled in, giving 3回赤で3.
    Logic::Mission first = missions[0];
    EXPECT_EQ(first.Description(), "3回赤で3");
    EXPECT_EQ(missions[1].Master().id, 9);

    Logic::Mission event{.missionId = 7, .questType = QuestType::EVENT};
    EXPECT_EQ(event.Description(), "event");

    auto reward = stage.MissionReward();
    EXPECT_EQ(reward.assetId, 4);
    EXPECT_EQ(reward.referenceId, 5);
    EXPECT_EQ(reward.assetNumber, 2);
    // Row 1 exists for the main type, so the default reward shows that the tutorial type does not
    // borrow it.
    EXPECT_EQ(MakeStage(1, QuestType::TUTORIAL).MissionReward().assetId, 0)
        << "the tutorial stage has no row";
    auto quest = stage.Quest();
    EXPECT_EQ(quest.questType, QuestType::MAIN);
}

// Progress is seen talks times 100 over the number of titles, cut to a whole number: 2 of 3 gives
// 66. It is not capped, so 4 of 3 gives 133.
TEST_F(QuestView, SynchroTalkProgress) {
    auto stage = MakeStage(1, QuestType::MAIN);
    EXPECT_EQ(stage.GetTalkTitleMaster(12).title, "b");
    EXPECT_EQ(stage.GetTalkTitleMaster(99).id, 0);
    for (auto [seen, percent] : {std::pair{0, 0}, {1, 33}, {2, 66}, {3, 100}, {4, 133}}) {
        Logic::MainQuest record{.synchronizeTalkCount = seen};
        EXPECT_EQ(stage.CalcSyncroTalkProgress(&record), percent) << seen;
    }
    EXPECT_EQ(stage.CalcSyncroTalkProgress(nullptr), 0);
    // Without a record a main stage stands at 0, but the tutorial counts as finished.
    EXPECT_EQ(MakeStage(1, QuestType::TUTORIAL).CalcSyncroTalkProgress(nullptr), 100);
    // Stage 2 has no talk titles in the fixture, so the total of zero must not be divided by.
    EXPECT_EQ(MakeStage(2, QuestType::MAIN).CalcSyncroTalkProgress(nullptr), 0);
}

// The row before 3 in the table is 1, yet the answer is 2, so position in the table does not
// decide. The result carries the stage id but neither chapter nor quest type, and the first stage
// has no predecessor.
TEST_F(QuestView, PreviousMainStage) {
    User user;
    auto prev = user.GetPrevStage(3);
    ASSERT_TRUE(prev);
    EXPECT_EQ(prev->stageId, 2);
    EXPECT_EQ(prev->chapterId, 0);
    EXPECT_EQ(prev->questType, QuestType::NONE);
    EXPECT_FALSE(user.GetPrevStage(1));
}

}  // namespace
