/*
 * Runs the login bonus page on hand-filled bonus lists and checks which panels it makes, in what
 * order they show and when it goes home. A test fills the lists before OpenPage, then steps frames
 * until a panel or the home transition appears. The downloads asked for are recorded and can be
 * held back, so that the time before they finish can be examined too. The back key moves the page
 * from one panel to the next.
 */
#include <gtest/gtest.h>

#include "LoginBonusFixture.h"
#include "pages/loginbonus/BeginnerLoginBonus.h"
#include "pages/loginbonus/BirthdayLoginBonus.h"
#include "pages/loginbonus/DailyLoginBonus.h"
#include "pages/loginbonus/EventLoginBonus.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"

namespace LoginBonusTest {
namespace {

using namespace Page::LoginBonus;

class LoginBonusPageTest : public LoginBonusFixture {};

// The first cast that succeeds decides, so a type derived from another listed here has to be tried
// before its base. A null pointer fails all the casts and gives "none".
std::string Kind(LoginBonusPanel* panel) {
    if (dynamic_cast<BirthdayLoginBonus*>(panel)) return "birthday";
    if (dynamic_cast<BeginnerLoginBonus*>(panel)) return "beginner";
    if (dynamic_cast<EventLoginBonus*>(panel)) return "limited";
    if (dynamic_cast<DailyLoginBonus*>(panel)) return "daily";
    return "none";
}

TEST_F(LoginBonusPageTest, PanelsComeBirthdayBeginnerLimitedDailyWhileBundlesAreGatheredTheOtherWay) {
    Lists().Daily.push_back(Bonus(DAILY, 2));
    Lists().Beginner.push_back(Bonus(BEGINNER, 1));
    Lists().Limited.push_back(Bonus(WINTER, 1));
    Lists().Limited.push_back(Bonus(SHORT_LIMITED, 3));
    Lists().Birthday.push_back(Bonus(BIRTHDAY, 1));
    // Set before the page opens, so that the download stays pending until heldDownload is called
    // below.
    holdDownload = true;
    ASSERT_TRUE(OpenPage());
    // Every panel exists, hidden, before anything is shown.
    std::vector<std::string> kinds;
    std::vector<int> masters;
    for (auto* panel : page->Panels()) {
        kinds.push_back(Kind(panel));
        masters.push_back(panel->Bonus().masterId);
        EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"birthday", "beginner", "limited", "limited", "daily"}));
    EXPECT_EQ(masters, (std::vector<int>{BIRTHDAY, BEGINNER, WINTER, SHORT_LIMITED, DAILY}));

    std::vector<std::string> expected;
    // Gathered daily, beginner, limited, birthday, the reverse of the order of the panel kinds.
    // The paths are asked of a copy, which leaves the bonus in the fixture's list untouched by the
    // call.
    for (const auto& list : {Lists().Daily, Lists().Beginner, Lists().Limited, Lists().Birthday})
        for (const auto& bonus : list) {
            auto copy = *bonus;
            auto paths = copy.AllAssetPath();
            expected.insert(expected.end(), paths.begin(), paths.end());
        }
    ASSERT_TRUE(StepUntil([&] { return !downloads.empty(); }));
    EXPECT_EQ(page->AssetBundleNames(), expected);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0], expected);
    EXPECT_EQ(downloads[0].front(), "partial/textures/member/story/p1_1_smile") << "daily first";
    EXPECT_EQ(downloads[0].back(), "partial/page/event/birthday01/textures/loginbonus/name")
        << "birthday last";
    Step(5);
    EXPECT_EQ(Shown(), nullptr) << "nothing before the download has finished";
    EXPECT_FALSE(page->isLoadingFinish());
    ASSERT_TRUE(heldDownload);
    heldDownload();

    // Each panel in turn, ended by the back key, one on screen at a time; then home.
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(StepUntil([&] { return Shown() != nullptr; })) << i;
        Step(5);
        EXPECT_EQ(ShownCount(), 1);
        shown.push_back(Kind(Shown()) + ":" + std::to_string(Shown()->Bonus().masterId));
        EXPECT_TRUE(page->isLoadingFinish());
        if (auto* header = Components::Header::Instance()) {
            EXPECT_FALSE(header->GetGameObject()->ActiveSelf()) << "the header stays hidden";
        }
        if (auto* footer = Footer::Instance()) {
            EXPECT_FALSE(footer->GetGameObject()->ActiveSelf());
        }
        // Checked on the fifth panel too: home may follow only once the last panel has been ended.
        EXPECT_FALSE(WentHome());
        BackKey();
    }
    // Each entry is the panel's kind and its master id, so "limited:2" before "limited:5" shows
    // that the two limited bonuses keep the order of their list.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"birthday:3", "beginner:4", "limited:2", "limited:5", "daily:1"}));
    ASSERT_TRUE(StepUntil([&] { return WentHome(); }));
    EXPECT_EQ(AppliSceneManager::Instance()->SceneParamList.size(), 1u) << "a history change";
}

TEST_F(LoginBonusPageTest, NoBonusGoesHomeAtOnceWithoutADownload) {
    ASSERT_TRUE(OpenPage());
    EXPECT_TRUE(page->Panels().empty());
    // The small limit of 10 is what makes "at once" part of the check.
    ASSERT_TRUE(StepUntil([&] { return WentHome(); }, 10));
    EXPECT_TRUE(downloads.empty());
    EXPECT_TRUE(page->isLoadingFinish());
}

// The sheets are not on this server: the music is dropped and the panels come all the same.
TEST_F(LoginBonusPageTest, AFailedSoundPreloadStillShowsThePanels) {
    Lists().Daily.push_back(Bonus(DAILY, 1));
    ASSERT_TRUE(OpenPage());
    ASSERT_TRUE(StepUntil([&] { return ShownAs<DailyLoginBonus>() != nullptr; }));
    EXPECT_EQ(downloads.size(), 1u);
}

}  // namespace
}  // namespace LoginBonusTest
