/*
 * Plays simulated finger input on a button and checks what it reports: clicks, long taps, cancels,
 * sounds, scale and colours. A typical test makes a button, hooks the counters to its events, runs
 * a frame, then queues gestures in an InputSimulator and plays them with Run. Further frames
 * follow where a late event could still arrive. Tests with a case table restart the fixture
 * between cases so that no button or press carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Math/Color.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "ui/TextBase.h"

using namespace Engine;

namespace {

class ButtonBaseTest : public UiTest::Fixture {
protected:
    struct Counts {
        int clicks = 0;
        int longTaps = 0;
        int cancels = 0;
    };
    // The listeners add to the fixture's counts, which outlive a single button, so a test that
    // loops over cases has to zero them itself.
    void Watch(ButtonBase* b) {
        b->onClick.AddListener([this] { ++counts.clicks; });
        b->onLongTap.AddListener([this] { ++counts.longTaps; });
        b->onClickCancle.AddListener([this] { ++counts.cancels; });
    }
    static Vector2 CentreOf(ButtonBase* b) { return *InputSimulator::ScreenPointOf(b->GetGameObject()); }
    Counts counts;
};

constexpr int FRAMES_PER_SECOND = 60;

TEST_F(ButtonBaseTest, SecondTapWithinTheLockIsIgnored) {
    struct Case {
        const char* name;
        int gapFrames;  // between the first release and the second press
        int clicks;
    };
    // A tap holds one frame: the lock starts at the press, so the gap plus the two frames counts.
    const Case cases[] = {
        {"0.1 s apart", FRAMES_PER_SECOND / 10 - 2, 1},
        {"0.3 s apart", FRAMES_PER_SECOND * 3 / 10 - 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        counts = {};
        auto* b = MakeButton("b");
        Watch(b);
        Step();
        InputSimulator sim;
        sim.Tap(b->GetGameObject());
        // The short gap is 60 / 10 - 2 = 4 frames, which makes 6 frames or 0.1 s from press to
        // press. The long one is 16 frames, which makes 18 or 0.3 s, and by then the lock has run
        // out.
        sim.Wait(c.gapFrames);
        sim.Tap(b->GetGameObject());
        sim.Run();
        // Half a second more, so that a click arriving late would still be counted.
        Step(30);
        EXPECT_EQ(counts.clicks, c.clicks);
        // The ignored tap must be silent as well, so sounds and clicks agree in number.
        EXPECT_EQ(sounds.size(), static_cast<std::size_t>(c.clicks));
    }
}

TEST_F(ButtonBaseTest, TwoFingersDownPressNothing) {
    auto* b = MakeButton("b");
    Watch(b);
    Step();
    const Vector2 p = CentreOf(b);
    InputSimulator sim;
    sim.TwoFingerTap(p, p + Vector2{5.0f, 0.0f});
    sim.Run();
    Step(60);
    EXPECT_EQ(counts.clicks, 0);
    EXPECT_EQ(b->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ButtonBaseTest, HoldingPastTheLongTapFiresItAndNoClick) {
    struct Case {
        const char* name;
        // At 60 frames a second 36 frames are 0.6 s and 48 are 0.8 s, so the long tap's threshold
        // lies between the two.
        int holdFrames;
        int clicks;
        int longTaps;
    };
    const Case cases[] = {
        {"released after 0.6 s", 36, 1, 0},
        {"held 0.8 s", 48, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        counts = {};
        auto* b = MakeButton("b");
        Watch(b);
        Step();
        InputSimulator sim;
        const int finger = sim.Press(CentreOf(b));
        sim.Wait(c.holdFrames);
        sim.Release(finger);
        sim.Run();
        Step();
        EXPECT_EQ(counts.clicks, c.clicks);
        EXPECT_EQ(counts.longTaps, c.longTaps);
        // The scale look comes back and reports its cancel (release, then the touch's exit).
        EXPECT_EQ(b->GetTransform()->LocalScale().x, 1.0f);
        EXPECT_GE(counts.cancels, 1);
        // A long tap makes no sound: after the 0.8 s hold the list is empty.
        EXPECT_EQ(sounds.size(), static_cast<std::size_t>(c.clicks));
    }
}

TEST_F(ButtonBaseTest, PressShowsTheScaleLookUntilRelease) {
    auto* b = MakeButton("b");
    Step();
    InputSimulator sim;
    const int finger = sim.Press(CentreOf(b));
    sim.Run();
    EXPECT_FLOAT_EQ(b->GetTransform()->LocalScale().x, ButtonBase::PRESS_SCALE);
    sim.Release(finger);
    sim.Run();
    EXPECT_FLOAT_EQ(b->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(ButtonBaseTest, SlidingOffEndsThePress) {
    struct Case {
        const char* name;
        bool comeBack;
    };
    for (const Case& c : {Case{"released outside", false}, Case{"slid back before release", true}}) {
        SCOPED_TRACE(c.name);
        Restart();
        counts = {};
        auto* b = MakeButton("b");
        Watch(b);
        Step();
        const Vector2 p = CentreOf(b);
        InputSimulator sim;
        const int finger = sim.Press(p);
        sim.MoveTo(finger, p + Vector2{0.0f, 300.0f}, 2);
        // Coming back over the button does not revive the press; the expected click count is 0 in
        // both cases.
        if (c.comeBack) sim.MoveTo(finger, p, 2);
        sim.Release(finger);
        sim.Run();
        Step();
        EXPECT_EQ(counts.clicks, 0);
        EXPECT_FLOAT_EQ(b->GetTransform()->LocalScale().x, 1.0f);
    }
}

TEST_F(ButtonBaseTest, SoundFollowsTheSettingAtInitialisation) {
    struct Case {
        const char* name;
        std::function<void(ButtonBase&)> after;  // after initialisation
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"created with none plays the tap", [](ButtonBase&) {}, {"common_tap"}},
        {"set to none later plays nothing", [](ButtonBase& b) { b.se = ButtonBase::seList::none; }, {}},
        {"mute", [](ButtonBase& b) { b.se = ButtonBase::seList::mute; }, {}},
        {"yes", [](ButtonBase& b) { b.se = ButtonBase::seList::common_yes; }, {"common_yes"}},
        {"top", [](ButtonBase& b) { b.se = ButtonBase::seList::top; }, {"top"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto* b = MakeButton("b");
        // Changed after MakeButton but before the first frame. The untouched button plays
        // common_tap, whereas none set at this point stays silent, so the default sound is not put
        // back afterwards.
        c.after(*b);
        Step();
        InputSimulator sim;
        sim.Tap(b->GetGameObject());
        sim.Run();
        EXPECT_EQ(sounds, c.sounds);
    }
}

TEST_F(ButtonBaseTest, DisabledTintRoundTripsAndBlocksPresses) {
    auto* b = MakeButton("b");
    auto* labelGo = GameObject::CreateUI("label", b->GetTransform());
    labelGo->AddComponent<Text>();
    auto* label = labelGo->AddComponent<TextBase>();
    label->SetFontColor(Config::ColorType::Red);
    // SetEnable tints the label through this reference as well as the button's own image.
    b->textObject = label;
    Watch(b);
    auto* image = b->GetGameObject()->GetComponent<Image>();
    image->SetColor({0.8f, 0.6f, 0.4f, 1.0f});
    const Color imageBefore = image->GetColor();
    const Color textBefore = label->TextComponent()->GetColor();

    // Disabling twice must tint once: red goes from 0.8 to 0.4, not on to 0.2, and alpha keeps its
    // 1. Enabling must then bring back the colours noted above.
    b->SetEnable(false);
    b->SetEnable(false);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.4f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(label->TextComponent()->GetColor().r, textBefore.r * 0.5f);
    Step();
    InputSimulator sim;
    sim.Tap(b->GetGameObject());
    sim.Run();
    EXPECT_EQ(counts.clicks, 0);

    b->SetEnable(true);
    EXPECT_FLOAT_EQ(image->GetColor().r, imageBefore.r);
    EXPECT_FLOAT_EQ(image->GetColor().g, imageBefore.g);
    EXPECT_FLOAT_EQ(label->TextComponent()->GetColor().r, textBefore.r);
}

TEST_F(ButtonBaseTest, DisableSpriteSwapsInsteadOfTinting) {
    auto* b = MakeButton("b");
    auto* image = b->GetGameObject()->GetComponent<Image>();
    auto on = Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f, "on");
    auto off = Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f, "off");
    b->onSprite = on;
    b->disableSprite = off;
    // A tint would halve this to 0.4; with a disableSprite set the colour stays at 0.8 and the
    // picture changes instead.
    image->SetColor({0.8f, 0.8f, 0.8f, 1.0f});
    b->SetEnable(false);
    EXPECT_EQ(image->GetSprite(), off);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.8f);
    b->SetEnable(true);
    EXPECT_EQ(image->GetSprite(), on);
}

TEST_F(ButtonBaseTest, DestroyedWhilePressedFiresNothingLater) {
    auto* b = MakeButton("b");
    Watch(b);
    Step();
    InputSimulator sim;
    (void)sim.Press(CentreOf(b));
    sim.Run();
    // The finger is still down here. The 60 frames that follow outlast the 48-frame hold that
    // fires a long tap in the test above, so a timer left running would show up.
    Object::Destroy(b->GetGameObject());
    Step(60);
    EXPECT_EQ(counts.longTaps, 0);
}

}  // namespace
