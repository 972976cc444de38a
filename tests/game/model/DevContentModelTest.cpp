// The player model's views over the built dev content, read through the client's own road.

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "ServerClock.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/Shop.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

namespace {

using Zelvin::Game::MasterDataAccessor;
using QuestType = Zelvin::Game::EnumList::QuestType;

// Reads the real built tables instead of hand-made rows, so the tests check relations and the few
// ids they name, not whole texts.
class DevContentModel : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed server time keeps anything chosen by date, such as the current challenge or
        // raid, from changing with the day the test runs.
        const auto now = *Engine::DateTime::TryCreate(2026, 6, 1, 12, 0, 0);
        ModelTest::SetServerNow(now);
        LocalData::User = std::make_shared<User>();
    }
    void TearDown() override {
        // Both the user and the server clock are static and would reach into later tests.
        LocalData::Reset();
        ModelTest::ResetServerClock();
    }

    TestSupport::BuiltContentMasterData master{BUILT_CONTENT_DIR};
};

TEST_F(DevContentModel, MainQuestChaptersStagesAndMissions) {
    Logic::Quest chapter;
    chapter.chapterId = 1;
    chapter.questType = QuestType::MAIN;
    ASSERT_FALSE(chapter.Stages().empty());
    EXPECT_FALSE(chapter.Master().title.empty());
    for (auto stage : chapter.Stages()) {
        SCOPED_TRACE(stage.stageId);
        EXPECT_EQ(stage.Master().chapterId, 1);
        if (stage.Type() == Zelvin::Game::EnumList::StageType::STORY) {
            EXPECT_FALSE(stage.StoryTitle().empty());
        }
        // A placeholder still in the text would mean the mission's value was not filled in.
        for (auto& mission : stage.Missions())
            EXPECT_EQ(mission.Description().find("[:value:]"), std::string::npos);
    }
    // Without any progress the first stage is open and the second is locked behind a previous
    // stage, which must be found.
    User fresh;
    EXPECT_TRUE(fresh.IsUnlockStage(1, QuestType::MAIN));
    EXPECT_FALSE(fresh.IsUnlockStage(2, QuestType::MAIN));
    ASSERT_TRUE(fresh.GetPrevStage(2));
}

TEST_F(DevContentModel, CharactersOfANewPlayer) {
    // The new user has no character entries, yet the lookup must give a usable one at level 1.
    auto chara = LocalData::User->FindChara(1);
    EXPECT_EQ(chara->Level(), 1);
    EXPECT_GT(chara->NextExp(), 0);
    ASSERT_FALSE(chara->LoveStoryMasterList().empty());
    EXPECT_EQ(chara->OpenStoryId(), chara->LoveStoryMasterList().front().storyId);
    EXPECT_TRUE(chara->IsReleasedLoveStory());
    EXPECT_TRUE(chara->Serif() && !chara->Serif()->empty());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(chara->Image().rfind("p1_", 0), 0u) << chara->Image();
    EXPECT_FALSE(chara->CardMasterList().empty());
    EXPECT_FALSE(LocalData::User->HasUnreadMemory());
}

TEST_F(DevContentModel, ShopChallengesAndRehearsals) {
    Logic::Shop shop;
    auto items = shop.GetShopItem();
    ASSERT_FALSE(items.empty());
    // Neighbours are compared, so equal order values are allowed. The list is known not to be
    // empty here, which front() below relies on.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_LE(items[i - 1].ascOrder, items[i].ascOrder);
    for (const auto& asset : shop.GetAssetsByItemId(items.front()))
        EXPECT_TRUE(asset.name && !asset.name->empty()) << asset.assetId << " " << asset.masterId;

    User fresh;
    auto beginner = fresh.GetCurrentBeginnerChallenge();
    EXPECT_EQ(beginner.challengeSettingId, 1);
    EXPECT_NE(beginner.SettingMaster().id, 0);
    EXPECT_FALSE(fresh.GetChallengeSettingListInProgress(3).empty());

    // With no raid played yet, the answer is a level 1 raid on stage 1 with hit points left.
    auto raid = fresh.GetCurrentRehearsalRaid(0, 1);
    EXPECT_EQ(raid->stageMaster().id, 1);
    EXPECT_EQ(raid->level, 1);
    EXPECT_GT(raid->currentHp, 0);
    EXPECT_TRUE(fresh.IsUnlockedRehearsal(1));
}

}  // namespace
