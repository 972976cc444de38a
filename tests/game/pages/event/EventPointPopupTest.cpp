/*
 * Checks the popup that counts earned event points up: its texts, the order of its animation
 * events, its look by quest type and how it closes. The fixture builds one popup as a hidden
 * template, and Made hands each test a copy of it. A test calls SetData on the copy first and
 * then, where it plays the animation, Open. It steps frames until the tap target shows, because a
 * tap closes the popup only from then on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "PageTest.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/ReceiveEventPointPopup.h"
#include "ui/TemplateParts.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;

// The popup as a result page holds it: a hidden template under the page, copied per result.
class EventPointPopupTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        host = Engine::GameObject::CreateUI("Host");
        host->GetTransform()->SetParent(canvas->GetTransform(), false);
        host->GetTransform()->AsRect()->SetSizeDelta({1136.0f, 640.0f});
        prefab = Components::BuildReceiveEventPointPopup(*host);
        // The template is there to be copied, so it stays switched off and cannot be seen or
        // tapped beside its copy.
        prefab->GetGameObject()->SetActive(false);
    }
    // Gives null when no copy is made or the copy lacks the component, so the tests assert on it
    // before use.
    ReceiveEventPointPopup* Made() {
        auto* made = Engine::Instantiate(prefab->GetGameObject(), host->GetTransform());
        return made ? made->GetComponent<ReceiveEventPointPopup>() : nullptr;
    }
    // Tells whether the tap could be made, not whether the popup reacted to it; the tests check
    // the reaction separately.
    static bool TapShown(ReceiveEventPointPopup& popup) {
        Engine::InputSimulator sim;
        if (!sim.Tap(popup.GetGameObject())) return false;
        sim.Run();
        return true;
    }
    // True once the tap target and all its parents are active, which the tests take as the sign
    // that the animation has ended.
    static bool TapTargetShown(ReceiveEventPointPopup& popup) {
        return popup._clickable && popup._clickable->GetGameObject()->ActiveInHierarchy();
    }

    Engine::GameObject* host = nullptr;
    ReceiveEventPointPopup* prefab = nullptr;
};

// One frame of the panel as it plays.
struct Frame {
    // The animator's normalized time, which stays the same from frame to frame while the animation
    // is held.
    float animationTime;
    std::string totalAdd;
    std::string possession;
};

// With 100 earned, no bonus and 500 held, the earned total has to run from 0 to 100 and the held
// total from 500 to 600.
TEST_F(EventPointPopupTest, CountsBothTotalsUpWhileItsAnimationStandsStillThenOnlyATapAfterTheEndCloses) {
    auto* popup = Made();
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->SetData(
        100, 0, 500, [&closed] { ++closed; }, QuestType::EVENT);
    // Before it opens, the popup shows the base and bonus at their final values, but both totals
    // at the start of their count.
    EXPECT_EQ(popup->_baseAddPointText->GetText(), "100pt");
    EXPECT_EQ(popup->_specialBonusAddPointText->GetText(), "0pt");
    EXPECT_EQ(popup->_totalAddPointText->GetText(), "0pt");
    EXPECT_EQ(popup->_totalPossessionPointText->GetText(), "500 pt");

    popup->Open();
    auto* animator = popup->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    std::vector<std::string> events;
    // The handlers go on before the first Step so that the list holds the whole run. The name is
    // captured by value because the loop variable has moved on by the time a handler runs.
    for (const char* name :
         {ReceiveEventPointPopup::TOTAL_ADD_POINT_EVENT, ReceiveEventPointPopup::TOTAL_POSSESSION_POINT_EVENT,
          AnimationController::END_EVENT})
        animator->AddEventHandler(
            name, [&events, name] { events.emplace_back(name); }, popup);

    std::vector<Frame> frames;
    bool tappedEarly = false;
    // Stops at the tap target or after 600 frames; the assertion after the loop tells the two
    // apart.
    for (int i = 0; i < 600 && !TapTargetShown(*popup); ++i) {
        Step();
        frames.push_back({animator->GetCurrentAnimatorStateInfo(0).normalizedTime,
                          popup->_totalAddPointText->GetText(), popup->_totalPossessionPointText->GetText()});
        // A tap while it plays neither skips nor closes.
        if (i == 20 || i == 90) tappedEarly |= TapShown(*popup);
    }
    ASSERT_TRUE(TapTargetShown(*popup)) << "the animation never reached its end";
    // At least one early tap must have been made, or the checks that nothing closed would prove
    // nothing.
    EXPECT_TRUE(tappedEarly);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
    // Each event comes exactly once, the earned total before the held one and the end last.
    EXPECT_EQ(events, (std::vector<std::string>{ReceiveEventPointPopup::TOTAL_ADD_POINT_EVENT,
                                                ReceiveEventPointPopup::TOTAL_POSSESSION_POINT_EVENT,
                                                AnimationController::END_EVENT}));
    EXPECT_EQ(popup->_totalAddPointText->GetText(), "100pt");
    EXPECT_EQ(popup->_totalPossessionPointText->GetText(), "600 pt");

    // Between the first and last value of each count, the animation did not move.
    auto standsStill = [&](auto counting, const char* what) {
        int counted = 0;
        // The -1 means that no frame has been counted yet; from the second counted frame on, each
        // is compared with the one before.
        float at = -1.0f;
        for (const auto& frame : frames) {
            // Frames at the first or last value are passed over, since the animation may move
            // there.
            if (!counting(frame)) continue;
            if (at >= 0.0f) {
                EXPECT_FLOAT_EQ(frame.animationTime, at) << what;
            }
            at = frame.animationTime;
            ++counted;
        }
        // Without this, a total that jumped straight to its end would leave no frames to compare
        // and pass unnoticed.
        EXPECT_GT(counted, 20) << what << " counted in a few frames only";
    };
    standsStill([](const Frame& f) { return f.totalAdd != "0pt" && f.totalAdd != "100pt"; },
                "the earned total");
    standsStill([](const Frame& f) { return f.possession != "500 pt" && f.possession != "600 pt"; },
                "the held total");

    ASSERT_TRUE(TapShown(*popup));
    Step(2);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(closed, 1);
    popup->Close();
    EXPECT_EQ(closed, 1) << "the close action runs once";
}

// The title and background by the points' kind: a story event, a birthday, and a kind the panel
// has no look for, which keeps the template's.
struct LookCase {
    QuestType type;
    // One index serves both the title and the background list, so the two have to keep the same
    // order.
    int look;  // -1: the template's own
};

// Adds a parameter to the popup fixture, so each kind runs as its own test with a fresh popup.
class EventPointPopupLookTest : public EventPointPopupTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(EventPointPopupLookTest, TheKindOfEventPicksTitleAndBackground) {
    const auto& c = GetParam();
    auto* popup = Made();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_titleImageList.size(), 2u);
    ASSERT_EQ(popup->_backgroundImageList.size(), 2u);
    // What the panel shows before: a look of neither kind.
    const auto title = TemplateParts::FlatSprite(Palette::MIST, "shown_title");
    const auto background = TemplateParts::FlatSprite(Palette::MIST, "shown_background");
    // Set by hand so that the -1 case can tell a picture that was kept from one that SetData put
    // there.
    popup->_titleImage->SetSprite(title);
    popup->_backgroundImage->SetSprite(background);
    popup->SetData(10, 5, 0, nullptr, c.type);
    EXPECT_EQ(popup->_titleImage->GetSprite(), c.look < 0 ? title : popup->_titleImageList[c.look]);
    EXPECT_EQ(popup->_backgroundImage->GetSprite(),
              c.look < 0 ? background : popup->_backgroundImageList[c.look]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EventPointPopupLookTest,
                         ::testing::Values(LookCase{QuestType::EVENT, 0},
                                           LookCase{QuestType::BIRTHDAY_EVENT, 1},
                                           LookCase{QuestType::MAIN, -1}));

// Passes null as the close action, which closing has to cope with. The totals come from 1234 + 66
// = 1300 earned, and 98765 + 1300 = 100065 held.
TEST_F(EventPointPopupTest, AClosedPanelWithoutActionClosesQuietly) {
    auto* popup = Made();
    ASSERT_NE(popup, nullptr);
    popup->SetData(1234, 66, 98765, nullptr, QuestType::EVENT);
    popup->Open();
    ASSERT_TRUE(StepUntil([&] { return TapTargetShown(*popup); }, 600));
    EXPECT_EQ(popup->_totalAddPointText->GetText(), "1300pt") << "plain numbers, no grouping";
    EXPECT_EQ(popup->_totalPossessionPointText->GetText(), "100065 pt");
    Shot("event_point_popup");
    ASSERT_TRUE(TapShown(*popup));
    Step(2);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

}  // namespace
