/*
 * Checks character levels, the order in which love stories open, the line and picture that go with
 * them, and the unread marks on memories. Master rows come from SetUp, while the last read story
 * lives in the shared LocalData::User, where a Chara looks it up. Some results are kept in the
 * Chara after first use, so a changed reading state needs a new object to show. Both the shared
 * user and the server clock are reset after each test.
 */
#include "model/Chara.h"

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "ReadUser.h"
#include "ServerClock.h"
#include "model/LocalData.h"
#include "net/api/GameDateTime.h"

namespace {

// Noon on the day before the first love step of character 4 opens.
const Engine::DateTime NOON = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);

// Character 3: levels 1 to 5 (level 1 needs 10), capped at 4; love steps for stories 31 to 34, the
// third needing level 5. Character 4 opens its love stories tomorrow.
class CharaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The limit of character 3 lies below the five levels of the table and that of character 4
        // above it, so one is stopped by its limit and the other by the end of the table.
        master.Put<DTO::DTOChara>("chara",
                                  {{.id = 3, .levelUpperLimit = 4}, {.id = 4, .levelUpperLimit = 9}});
        master.Put<DTO::DTOCharaLevel>("chara/level", {{.id = 1, .totalExperience = 10},
                                                       {.id = 2, .totalExperience = 50},
                                                       {.id = 3, .totalExperience = 100},
                                                       {.id = 4, .totalExperience = 200},
                                                       {.id = 5, .totalExperience = 400}});
        // The steps need levels 1, 2, 5 and 5. As character 3 is capped at level 4, the last two
        // stay out of reach however much experience it has.
        master.Put<DTO::DTOCharaLove>("chara/love/3", {{.id = 1,
                                                        .chapter = 1,
                                                        .no = 1,
                                                        .level = 1,
                                                        .storyId = 31,
                                                        .imageId = 1,
                                                        .expression = "a",
                                                        .serif = "s31"},
                                                       {.id = 2,
                                                        .chapter = 1,
                                                        .no = 2,
                                                        .level = 2,
                                                        .storyId = 32,
                                                        .imageId = 2,
                                                        .expression = "b",
                                                        .serif = "s32"},
                                                       {.id = 3,
                                                        .chapter = 1,
                                                        .no = 3,
                                                        .level = 5,
                                                        .storyId = 33,
                                                        .imageId = 3,
                                                        .expression = "c",
                                                        .serif = "s33"},
                                                       {.id = 4,
                                                        .chapter = 2,
                                                        .no = 1,
                                                        .level = 5,
                                                        .storyId = 34,
                                                        .imageId = 4,
                                                        .expression = "d",
                                                        .serif = "s34"}});
        master.Put<DTO::DTOCharaLove>(
            "chara/love/4",
            {{.id = 1, .chapter = 1, .no = 1, .storyId = 41, .startAt = "2026-03-11 00:00:00"}});
        // Card 101 of the other character sits between the two of character 3, so a list that is
        // not filtered by character would show it.
        master.Put<DTO::DTOCard>(
            "card", {{.id = 100, .charaId = 3}, {.id = 101, .charaId = 4}, {.id = 102, .charaId = 3}});
        ModelTest::SetServerNow(NOON);
        // A user without a Story section, which stands for nothing read yet.
        LocalData::User = std::make_shared<User>();
    }
    void TearDown() override {
        // The user is shared state outside the fixture, so it is dropped here and does not reach
        // the next test.
        LocalData::Reset();
        ModelTest::ResetServerClock();
    }
    void Read(int charaId, int storyId) {
        auto love = std::make_shared<User::UserStoryLove>();
        love->charaId = charaId;
        love->readedStoryId = storyId;
        // Replaces the whole Story section, so a second call does not add to the first: the latest
        // story id is the only one left.
        LocalData::User->Story = std::make_shared<User::UserStory>();
        LocalData::User->Story->Love.push_back(love);
    }
    static Logic::Chara Make(int masterId, int experience) {
        Logic::Chara chara;
        chara.masterId = masterId;
        chara.experience = experience;
        return chara;
    }
    TestSupport::MasterDataFixture master;
};

TEST_F(CharaTest, LevelsAndExperienceBounds) {
    struct Case {
        int experience, level, next, total;
    };
    // Zero experience counts as level 1 with its total of 10, but 5 is level 0 with 10 still to
    // reach. At 5000 the limit holds the level at 4, and the next total is still 400, that of the
    // unreachable level 5.
    for (const Case& c : {Case{0, 1, 50, 10}, Case{5, 0, 10, 0}, Case{10, 1, 50, 10}, Case{99, 2, 100, 50},
                          Case{200, 4, 400, 200}, Case{5000, 4, 400, 200}}) {
        auto chara = Make(3, c.experience);
        EXPECT_EQ(chara.Level(), c.level) << c.experience;
        EXPECT_EQ(chara.NextExp(), c.next) << c.experience;
        EXPECT_EQ(chara.TotalExp(), c.total) << c.experience;
    }
    // With a limit of 9 the table ends first, at level 5.
    auto uncapped = Make(4, 5000);
    EXPECT_EQ(uncapped.Level(), 5);
    EXPECT_EQ(uncapped.NextExp(), 0) << "the top of the table";
}

TEST_F(CharaTest, OpenStoryFollowsReadingAndLevel) {
    struct Case {
        int read, experience, open, readed;
    };
    // After 31, experience 60 is level 2 and opens 32. After 32, experience 250 is level 4, too
    // low for 33, so 32 stays open. An unknown read story such as 99 starts again at 31, and after
    // the last one, 34, nothing is left and the id is 0.
    for (const Case& c : {Case{0, 0, 31, 0}, Case{31, 60, 32, 31}, Case{32, 250, 32, 32}, Case{99, 0, 31, 99},
                          Case{34, 400, 0, 34}}) {
        Read(3, c.read);
        auto chara = Make(3, c.experience);
        EXPECT_EQ(chara.ReadedStoryId(), c.readed) << c.read;
        EXPECT_EQ(chara.OpenStoryId(), c.open) << c.read;
    }
    // Experience 60 is level 2, so the first step that asks for more is the one at level 5.
    EXPECT_EQ(Make(3, 60).NeedNextStoryLevel(), 5);
    EXPECT_EQ(Make(3, 5000).NeedNextStoryLevel(), 5) << "capped at 4, the level-5 steps stay ahead";
    EXPECT_EQ(Make(9, 0).OpenStoryId(), 0) << "no steps";
}

TEST_F(CharaTest, LineAndPictureOfTheOpenOrReadStory) {
    auto fresh = Make(3, 0);
    EXPECT_EQ(fresh.Serif(), Engine::OptionalText("s31"));
    // The picture name is built from the character id, the image id and the expression of the
    // step.
    EXPECT_EQ(fresh.Image(), "p3_1_a");

    Read(3, 34);  // every step read: the read story's step
    auto done = Make(3, 400);
    EXPECT_EQ(done.Serif(), Engine::OptionalText("s34"));
    EXPECT_EQ(done.Image(), "p3_4_d");
    // With nothing read, a new object would show the line of story 31; this one keeps what it
    // found first.
    Read(3, 0);
    EXPECT_EQ(done.Serif(), Engine::OptionalText("s34")) << "cached";

    auto unknown = Make(9, 0);
    EXPECT_EQ(unknown.Serif(), std::nullopt);
    // Without a step the image id is 0 and the expression is empty, but the name is still formed.
    EXPECT_EQ(unknown.Image(), "p9_0_");
}

TEST_F(CharaTest, ReleaseListsAndCaches) {
    EXPECT_TRUE(Make(3, 0).IsReleasedLoveStory());
    // The first step decides, and its start lies half a day ahead. An empty start, as for
    // character 3, counts as released.
    EXPECT_FALSE(Make(4, 0).IsReleasedLoveStory());
    EXPECT_TRUE(Make(9, 0).IsReleasedLoveStory()) << "no first step";
    // Exactly the start time, which already counts as released.
    ModelTest::SetServerNow(*Engine::DateTime::TryCreate(2026, 3, 11, 0, 0, 0));
    EXPECT_TRUE(Make(4, 0).IsReleasedLoveStory());

    auto chara = Make(3, 0);
    ASSERT_EQ(chara.CardMasterList().size(), 2u);
    EXPECT_EQ(chara.CardMasterList()[1].id, 102);
    EXPECT_EQ(chara.LoveStoryMasterList().size(), 4u);
    EXPECT_TRUE(chara.VoiceMasterList().empty());
    // The list was fetched above, so the load count is taken after first use and another call must
    // not raise it.
    const int loads = master.Loads("chara/love/3");
    chara.LoveStoryMasterList();
    EXPECT_EQ(master.Loads("chara/love/3"), loads);
    EXPECT_EQ(chara.Master().levelUpperLimit, 4);
}

TEST_F(CharaTest, UnreadMemoriesOfReleasedLoveStoriesAndVoices) {
    // Story 41 has an empty viewedAt and 32 has none at all. Only the empty text marks a memory as
    // unread; an absent value does not.
    auto user =
        ModelTest::Read(R"({"Memory": {"Story": [{"masterId": 41, "viewedAt": ""}, {"masterId": 32}]}})");
    EXPECT_FALSE(user->HasUnreadMemory()) << "41 is not released yet, 32 has no viewedAt";
    EXPECT_FALSE(user->IsAlreadyReadStory(41));
    // Story 32 has no start time and so is released, which leaves the empty viewedAt to decide.
    user->Memory->Story[1]->viewedAt = "";
    EXPECT_TRUE(user->HasUnreadMemory());
    user->Memory->Story[1]->viewedAt = "2026-03-01 10:00:00";
    // A new voice entry has no viewedAt, so it does not count as unread until the text is set to
    // empty below.
    user->Memory->Voice.push_back(std::make_shared<User::UserMemoryVoice>());
    EXPECT_FALSE(user->HasUnreadMemory());
    user->Memory->Voice[0]->viewedAt = "";
    EXPECT_TRUE(user->HasUnreadMemory());
    // A user without a Memory section has nothing unread.
    EXPECT_FALSE(std::make_shared<User>()->HasUnreadMemory());
}

}  // namespace
