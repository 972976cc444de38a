/*
 * Walks a new player from the title to the ordinary home, then checks what the walk left behind:
 * the talks run, the steps posted, the attribution tokens and the local user. The checks follow
 * the walk because they read state it fills in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadRecords.h"
#include "TutorialRoad.h"
#include "app/Config.h"
#include "app/EnumList.h"
#include "model/LocalData.h"
#include "model/User.h"

namespace {

class TutorialEndToEndTest : public E2E::TutorialRoad {};

TEST_F(TutorialEndToEndTest, ANewPlayerPlaysTheTutorialFromTheTitle) {
    ASSERT_TRUE(BootToTitle());
    Shot("title");
    ASSERT_TRUE(FromStartTap()) << "stopped at: " << failed << "\n" << Diagnose();
    // Whole lists are compared, so a missing, repeated or reordered talk fails.
    EXPECT_EQ(driver.sequences,
              (std::vector<std::int32_t>{101, 201, 202, 203, 204, 411, 412, 421, 422, 431, 432, 441, 442, 102,
                                         205, 501, 502, 103, 701, 702, 703, 704, 104, 801, 802, 803, 105}));
    // The walk picks the favourite, so its id is read only now; id 7 would expect the post "10/7".
    const std::string x = std::to_string(chosen);
    EXPECT_EQ(PagesTest::TutorialStepPosts(api),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "9", "10/" + x, "10",
                                        "11", "12"}));
    // The first boot, written at the registration, and the tutorial's clear, at its last step.
    EXPECT_EQ(PagesTest::AttributionTokens(),
              (std::vector<std::string>{Config::EVENT_TOKEN_FIRST_BOOT, Config::EVENT_TOKEN_TUTORIAL_CLEAR}));
    // Stops here when there is no user, as the lines below dereference it.
    ASSERT_TRUE(LocalData::User);
    EXPECT_FALSE(LocalData::User->IsTutorial());
    EXPECT_TRUE(LocalData::User->tutorialAt && !LocalData::User->tutorialAt->empty());
    EXPECT_EQ(LocalData::User->nominateCharaId, chosen);
    EXPECT_EQ(LocalData::User->tutorialNoneStory, Zelvin::Game::EnumList::TutorialNoneStory::MOVIE);
}

}  // namespace
