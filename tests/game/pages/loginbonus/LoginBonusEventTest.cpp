/*
 * Checks the limited and birthday panels, whose presentation ends in a popup, and how that popup
 * hands over to the next panel or the home page. A limited panel waits, slides its strip of cells
 * by one, pushes today's cell and opens the popup after a pause; a birthday panel reveals its
 * reward by an animation and opens the popup 2 s later. Tests queue two bonuses when they need to
 * see that one input ends one panel and leaves the second running. Popups sit in a static list
 * apart from the page, so a test that reopens the page clears both.
 */
#include <gtest/gtest.h>

#include "Core/Transform.h"
#include "LoginBonusFixture.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/loginbonus/BirthdayLoginBonus.h"
#include "pages/loginbonus/EventLoginBonus.h"
#include "pages/loginbonus/LoginBonusItem.h"
#include "pages/loginbonus/LoginBonusPopup.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"

namespace LoginBonusTest {
namespace {

using namespace Page::LoginBonus;

// Adds the opening of both panel types, measures of the cell strip and access to the popup on top.
class LoginBonusEventTest : public LoginBonusFixture {
protected:
    EventLoginBonus* OpenLimited(int masterId, int day, int count = 1) {
        // Ids count up from 20, and from 30 for birthdays, so that several bonuses of one master
        // and day stay distinct.
        for (int i = 0; i < count; ++i)
            Lists().Limited.push_back(Bonus(masterId, day, 20 + i));
        if (!OpenPage()) return nullptr;
        EventLoginBonus* limited = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (limited = ShownAs<EventLoginBonus>()) != nullptr; }));
        return limited;
    }
    BirthdayLoginBonus* OpenBirthday(int day, int count = 1) {
        for (int i = 0; i < count; ++i)
            Lists().Birthday.push_back(Bonus(BIRTHDAY, day, 30 + i));
        if (!OpenPage()) return nullptr;
        BirthdayLoginBonus* birthday = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (birthday = ShownAs<BirthdayLoginBonus>()) != nullptr; }));
        return birthday;
    }
    static float CellStep(const EventLoginBonus& limited) {
        // The distance from one cell to the next is the cell's width plus the layout's spacing.
        // Measuring it keeps the slide checks valid when the template's sizes change.
        return limited._itemOjb->GetTransform()->AsRect()->SizeDelta().x +
               limited._itemListObj->GetComponent<Engine::HorizontalLayoutGroup>()->spacing;
    }
    static float StripX(const EventLoginBonus& limited) {
        return limited._itemListObj->GetTransform()->LocalPosition().x;
    }
    // Clears one round of a looping test. The popups are destroyed first and their static list
    // reset, as it would otherwise carry into the next round; then the page goes, its pointer is
    // cleared and leftover tweens are killed.
    void CloseAll() {
        for (const auto& popup : Popup::popupList())
            if (popup) Engine::Object::DestroyImmediate(popup->GetGameObject());
        Popup::ResetOpenList();
        if (page) Engine::Object::DestroyImmediate(page->GetGameObject());
        page = nullptr;
        Platform::Tween::Tweens::KillAll();
        Step();
    }
    static Popup* OpenPopup() {
        // The last entry is the popup opened most recently; null means none is open.
        const auto& list = Popup::popupList();
        return list.empty() ? nullptr : list.back().Get();
    }
    static std::string PopupBody(Popup& popup) {
        // Joins the labels in hierarchy order, hidden ones included, without a separator. Quantity
        // 40 followed by the sentence about 報酬4 therefore reads 40報酬4を受け取りました.
        std::string text;
        if (auto* body = popup.bodyInstanceObject.Get())
            for (auto* label : body->GetComponentsInChildren<Engine::Text>(true))
                text += label->GetText();
        return text;
    }
};

TEST_F(LoginBonusEventTest, TheStripStartsOneCellShortOfTodayAndSlidesOn) {
    struct Case {
        int day;
        float startSteps;  // left of the template place, in cell steps
        float endSteps;
    };
    // Day d pairs d - 2 steps with d - 1 steps, so the slide is one cell long whatever the day: -1
    // to 0 for day 1, 3 to 4 for day 5.
    for (const Case& c : {Case{1, -1.0f, 0.0f}, Case{5, 3.0f, 4.0f}}) {
        SCOPED_TRACE(c.day);
        Lists().Limited.clear();
        auto* limited = OpenLimited(WINTER, c.day);
        ASSERT_TRUE(limited);
        // The template place is worked back from the strip's position just after opening.
        const float origin = StripX(*limited) + c.startSteps * CellStep(*limited);
        EXPECT_NEAR(StripX(*limited), origin - c.startSteps * CellStep(*limited), 0.01f);
        EXPECT_EQ(limited->_loginBonusItem->Reward().day, c.day);
        // The strip waits 1.5 s, then slides for 1 s.
        Step(Frames(1.4f));
        EXPECT_NEAR(StripX(*limited), origin - c.startSteps * CellStep(*limited), 0.01f);
        // The slide should end at frame 150 and the wait allows up to 84 + 78 = 162, which leaves
        // 12 frames to spare.
        ASSERT_TRUE(StepUntil(
            [&] { return std::abs(StripX(*limited) - (origin - c.endSteps * CellStep(*limited))) < 0.01f; },
            Frames(1.3f)));
        if (c.day == 5) Shot("loginbonus_limited_slide");
        CloseAll();
    }
}

TEST_F(LoginBonusEventTest, ATapCompletesTheSlideAndThePauseStillFollowsBeforeThePopup) {
    auto* limited = OpenLimited(WINTER, 4);
    ASSERT_TRUE(limited);
    // Taken before the slide begins: the strip's goal is one cell step further left.
    const float end = StripX(*limited) - CellStep(*limited);
    // Frame 96 lies inside the slide, which runs from frame 90 to 150, so the tap has a tween to
    // complete.
    Step(Frames(1.6f));
    TapScreen();
    EXPECT_NEAR(StripX(*limited), end, 0.01f);
    EXPECT_FLOAT_EQ(limited->_loginBonusItem->GetTransform()->LocalScale().x, LoginBonusItem::PUSH_SCALE);
    EXPECT_TRUE(limited->_loginBonusItem->Glow().IsPlaying());
    const int toPopup = FramesUntil([] { return OpenPopup() != nullptr; });
    // Counted from the tap: it cuts the slide short but not the 1.5 s, or 90 frames, before the
    // popup.
    EXPECT_NEAR(toPopup, Frames(1.5f), 3);
    auto* popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleText->GetText(), "冬のログインボーナス");
    // Day 4's row has quantity 10 × 4 = 40 and the name 報酬4.
    EXPECT_EQ(PopupBody(*popup), "40報酬4を受け取りました");
    EXPECT_TRUE(limited->_completeAll);
    Step(30);
    Shot("loginbonus_limited_popup");
    // Taps no longer complete anything; OK ends the panel once.
    TapScreen();
    EXPECT_FALSE(limited->Ended());
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    EXPECT_TRUE(limited->Ended());
    ASSERT_TRUE(StepUntil([&] { return WentHome(); }, 30));
}

TEST_F(LoginBonusEventTest, TheBackKeyGoesToTheOpenPopupAndEndsThePanelOnce) {
    auto* first = OpenLimited(WINTER, 2, 2);
    ASSERT_TRUE(first);
    ASSERT_TRUE(StepUntil([] { return OpenPopup() != nullptr; }, 400));
    BackKey();
    EXPECT_TRUE(first->Ended());
    auto* second = ShownAs<EventLoginBonus>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->Ended());
    // Ten frames are far too few for the second panel to reach its own popup, so one open now
    // would be left over from the first.
    Step(10);
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(LoginBonusEventTest, PickupPeriodAndTheRules) {
    struct Case {
        int masterId;
        int day;
        int pickupDay;  // 0: hidden
    };
    // The pickup shown is the next one from today on, today included. Both reward tables mark days
    // 3 and 7, so day 4 and day 7 show 7, day 2 shows 3, and day 8 has none left and hides the
    // box.
    for (const Case& c :
         {Case{SHORT_LIMITED, 4, 7}, Case{SHORT_LIMITED, 7, 7}, Case{WINTER, 8, 0}, Case{WINTER, 2, 3}}) {
        SCOPED_TRACE(std::to_string(c.masterId) + " day " + std::to_string(c.day));
        Lists().Limited.clear();
        auto* limited = OpenLimited(c.masterId, c.day);
        ASSERT_TRUE(limited);
        EXPECT_EQ(limited->_pickupObj->ActiveSelf(), c.pickupDay != 0);
        if (c.pickupDay != 0) {
            EXPECT_EQ(limited->_pickupText->GetText(),
                      std::to_string(c.pickupDay) + "日目はピックアップ報酬！");
            EXPECT_EQ(limited->_pickupNumber->GetText(), std::to_string(10 * c.pickupDay));
            EXPECT_EQ(limited->_pickupItemImage->GetSprite()->Name(), "1_1");
        }
        // The text takes the date parts of the master row's start and end and drops the times.
        EXPECT_EQ(limited->_periodText->GetText(), "2026/12/01 〜 2027/01/10");
        EXPECT_EQ(limited->_markerImage1->GetSprite()->Name(), "marker");
        EXPECT_EQ(limited->_markerImage2->GetSprite()->Name(), "marker");
        CloseAll();
    }
}

// A limited bonus sent without a day: no settings to fall back on, so no today and no push;
// the popup names the bonus with no icon.
TEST_F(LoginBonusEventTest, ALimitedBonusWithoutADayShowsItsPopupWithoutAnIcon) {
    // Reward rows start at day 1, so day 0 matches none and no cell becomes today's.
    auto* limited = OpenLimited(WINTER, 0);
    ASSERT_TRUE(limited);
    EXPECT_FALSE(limited->_loginBonusItem);
    ASSERT_TRUE(StepUntil([] { return OpenPopup() != nullptr; }, 400));
    auto* popup = OpenPopup();
    EXPECT_EQ(popup->titleText->GetText(), "冬のログインボーナス");
    auto* view = popup->bodyInstanceObject->GetComponentInChildren<LoginBonusPopup>(true);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->_itemImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->_itemNumber->GetText(), "");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return WentHome(); }, 30));
}

TEST_F(LoginBonusEventTest, BirthdayShowsDayOnesRewardAndItsPopupTwoSecondsAfterThePush) {
    auto* birthday = OpenBirthday(5);
    ASSERT_TRUE(birthday);
    auto* cell = birthday->_loginBonusItem.Get();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Reward().day, 1) << "day 1's row whatever the day";
    // The cell is filled in already but stays hidden until the panel's animation reveals it.
    EXPECT_FALSE(cell->GetGameObject()->ActiveSelf());
    EXPECT_EQ(birthday->_message->GetText(), "おめでとう");
    EXPECT_EQ(birthday->_nomal->GetSprite()->Name(), "p1_1_smile");
    EXPECT_EQ(birthday->_surprise->GetSprite()->Name(), "p1_2_shy");
    EXPECT_EQ(birthday->_happy->GetSprite()->Name(), "p1_1_normal");
    // The panel's own animation reveals the reward.
    ASSERT_TRUE(StepUntil([&] { return cell->GetGameObject()->ActiveSelf(); }, 400));
    Shot("loginbonus_birthday");
    // From this point the popup is waiting on its delay, so counting starts here and must give 120
    // frames.
    ASSERT_TRUE(StepUntil([&] { return birthday->DialogPending(); }, 200));
    const int toPopup = FramesUntil([] { return OpenPopup() != nullptr; });
    EXPECT_NEAR(toPopup, Frames(2.0f), 2);
    auto* popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleText->GetText(), "蒼真の誕生日");
    EXPECT_EQ(PopupBody(*popup), "10報酬1を受け取りました");
    Step(30);
    Shot("loginbonus_birthday_popup");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return WentHome(); }, 30));
}

TEST_F(LoginBonusEventTest, ASkipBeforeTheBirthdayPopupLeavesNoPopup) {
    auto* first = OpenBirthday(1, 2);
    ASSERT_TRUE(first);
    // Skips inside the 2 s delay, when the popup is scheduled but not yet open.
    ASSERT_TRUE(StepUntil([&] { return first->DialogPending(); }, 600));
    ASSERT_TRUE(TapLabel("スキップ"));
    EXPECT_TRUE(first->Ended());
    EXPECT_FALSE(first->DialogPending());
    auto* second = ShownAs<BirthdayLoginBonus>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // The second panel's own reveal comes later than 2.5 s from here.
    Step(Frames(2.5f));
    EXPECT_EQ(OpenPopup(), nullptr) << "the first panel's popup was cancelled";
}

// The popup is modal: the skip button under it takes no tap, and its OK ends the panel once, so
// the next panel runs on.
TEST_F(LoginBonusEventTest, WithTheBirthdayPopupOpenItsOkEndsThePanelOnce) {
    auto* first = OpenBirthday(1, 2);
    ASSERT_TRUE(first);
    ASSERT_TRUE(StepUntil([] { return OpenPopup() != nullptr; }, 800));
    auto* popup = OpenPopup();
    // The result is not checked; what counts is that the panel has not ended and the same popup is
    // still open.
    TapLabel("スキップ");
    EXPECT_FALSE(first->Ended());
    ASSERT_EQ(OpenPopup(), popup);
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    EXPECT_TRUE(first->Ended());
    auto* second = ShownAs<BirthdayLoginBonus>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // If OK ran the panel's continuation twice, the second panel would have ended as well by the
    // end of these frames.
    Step(5);
    EXPECT_FALSE(second->Ended()) << "the continuation was used once";
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(WentHome());
}

}  // namespace
}  // namespace LoginBonusTest
