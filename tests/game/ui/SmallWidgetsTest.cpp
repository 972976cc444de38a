/*
 * Checks small widgets one at a time: badge, countdown, swipe delegate, input field, blinking
 * image and page dots. They share one fixture that supplies a canvas and steps frames by hand, so
 * time passes only through Step, RunFor or the input simulator. Most checks set a widget up, let a
 * known time pass, then read its text, colour or position back. The countdown also depends on the
 * two test clocks, which have to be set before it starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/Templates.h"
#include "Tween/Tweens.h"
#include "UI/EventInterfaces.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/PointerEventData.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "net/api/GameDateTime.h"
#include "ui/Badge.h"
#include "ui/CountDownTimeText.h"
#include "ui/InputFieldBase.h"
#include "ui/SliderDot.h"
#include "ui/SwapObjectDelegate.h"
#include "ui/TouchScreenImage.h"

using namespace Engine;
using Components::Badge;
using Components::CountDownTimeText;
using Zelvin::Game::GameDateTime;

namespace {

class SmallWidgets : public UiTest::Fixture {
protected:
    // The template has to be registered under its name before InstantiateAs can find it; doing so
    // here makes a test independent of the order in which tests run.
    Badge* MakeBadge() {
        Templates::Register(std::string(Badge::TEMPLATE), Badge::BuildTemplate);
        return InstantiateAs<Badge>(Badge::TEMPLATE, canvas->GetTransform());
    }
    // The text reference is assigned by hand, because no template fills it in here.
    CountDownTimeText* MakeCountDown() {
        auto* go = GameObject::CreateUI("CountDown", canvas->GetTransform());
        auto* countDown = go->AddComponent<CountDownTimeText>();
        countDown->_timeText = go->AddComponent<Text>();
        return countDown;
    }
};

// 99 is the highest number shown as it is; from 100 on the text stays "+99". Zero is shown as "0"
// and does not hide the badge. Number and exclamation mark exclude each other, so showing one
// switches the other object off.
TEST_F(SmallWidgets, BadgeNumberText) {
    struct Case {
        int num;
        const char* text;
    };
    auto* badge = MakeBadge();
    for (const Case& c : {Case{0, "0"}, Case{99, "99"}, Case{100, "+99"}, Case{5000, "+99"}}) {
        badge->ShowNum(c.num);
        EXPECT_EQ(badge->_text->GetText(), c.text);
        EXPECT_TRUE(badge->_text->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(badge->_textForExclamation->GetGameObject()->ActiveSelf());
    }
    badge->ShowExclamation();
    EXPECT_EQ(badge->_textForExclamation->GetText(), "!");
    EXPECT_FALSE(badge->_text->GetGameObject()->ActiveSelf());
}

TEST_F(SmallWidgets, BadgeHopsAndComesBack) {
    auto* badge = MakeBadge();
    // Placed before the first Step, so that 20 is the height the hop starts from and must return
    // to.
    badge->GetTransform()->SetLocalPosition({10.0f, 20.0f, 0.0f});
    Step();
    // Starts below the resting height. A badge that never moves ends at exactly 20 and fails the
    // check for more than 20.
    float highest = 0.0f;
    for (int i = 0; i < 60 * 3; ++i) {
        Step();
        highest = std::max(highest, badge->GetTransform()->LocalPosition().y);
    }
    EXPECT_GT(highest, 20.0f);
    RunFor(1.0);
    // A hop that added its movement to the current height without returning to the start would
    // drift and miss this exact value.
    EXPECT_FLOAT_EQ(badge->GetTransform()->LocalPosition().y, 20.0f);
}

TEST_F(SmallWidgets, CountDownTextFormats) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // 3661 is 3600 + 60 + 1, one of each unit. 359999 is 99 h 59 min 59 s, the last value that
    // fits two hour digits; one second more gives the fixed text "99:99:99". Negative time reads
    // as zero.
    const Case cases[] = {
        {-5, "00:00:00"}, {0, "00:00:00"}, {3661, "01:01:01"}, {359999, "99:59:59"}, {360000, "99:99:99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CountDownTimeText::FormatTime(c.seconds), c.text);
    }
}

TEST_F(SmallWidgets, CountDownRunsToItsEndAndCallsBackOnce) {
    // Both clocks start at the same moment, so the remaining time depends only on the frames run
    // below.
    SetWallClock(DateTime(2030, 1, 1, 12, 0, 0));
    GameDateTime::Reset(DateTime(2030, 1, 1, 12, 0, 0));
    auto* countDown = MakeCountDown();
    int finished = 0;
    countDown->SetTime(2, [&finished] { ++finished; });
    Step();
    // After one frame slightly less than 2 s remain, and the fraction is cut off, not rounded, so
    // the text is already at 1.
    EXPECT_EQ(countDown->_timeText->GetText(), "00:00:01");
    RunFor(2.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(countDown->_timeText->GetText(), "00:00:00");
    // The countdown stays at zero from here on; the extra second shows that it does not call back
    // again on later frames.
    RunFor(1.0);
    EXPECT_EQ(finished, 1);

    // A time already past ends on the next frame and still calls back once. It also shows that a
    // finished countdown can be started again with a new callback.
    countDown->SetTime(-3, [&finished] { ++finished; });
    Step();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(countDown->_timeText->GetText(), "00:00:00");
}

}  // namespace

namespace {

// Records the drags that reach a list above a swipeable item.
class ListProbe : public Engine::Copyable<ListProbe, Engine::Behaviour>,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    void OnBeginDrag(Engine::PointerEventData&) override { log.push_back("list.begin"); }
    void OnDrag(Engine::PointerEventData&) override { log.push_back("list.drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { log.push_back("list.end"); }
    std::vector<std::string> log;
};

// The first delta decides who gets the whole drag. When y is larger than x in size, begin, drag
// and end go to the parent list and the item's own callbacks stay silent; otherwise it is the
// reverse. A tie such as (4, 4) stays with the item.
TEST_F(SmallWidgets, SwapDelegateKeepsSwipesAndPassesVerticalDrags) {
    struct Case {
        const char* name;
        Vector2 delta;
        bool toList;
    };
    const Case cases[] = {
        {"vertical", {0.0f, -5.0f}, true},
        {"horizontal", {6.0f, 1.0f}, false},
        {"equal counts as horizontal", {4.0f, 4.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list and item for each case, so the probe's log starts empty and no earlier
        // decision carries over.
        auto* list = GameObject::CreateUI("List", canvas->GetTransform());
        auto* probe = list->AddComponent<ListProbe>();
        auto* item = GameObject::CreateUI("Item", list->GetTransform());
        auto* swap = item->AddComponent<SwapObjectDelegate>();
        swap->SetParent(list);
        std::vector<std::string> own;
        swap->swapBegin = [&own](PointerEventData&) { own.push_back("begin"); };
        swap->swapping = [&own](PointerEventData&) { own.push_back("drag"); };
        swap->swapEnd = [&own](PointerEventData&, float dx) {
            // Cut to int because to_string on a float would add decimals and spoil the comparison.
            own.push_back("end " + std::to_string(int(dx)));
        };
        PointerEventData data;
        data.delta = c.delta;
        swap->OnBeginDrag(data);
        swap->OnDrag(data);
        swap->OnEndDrag(data);
        if (c.toList) {
            EXPECT_EQ(probe->log, (std::vector<std::string>{"list.begin", "list.drag", "list.end"}));
            EXPECT_TRUE(own.empty());
        } else {
            EXPECT_TRUE(probe->log.empty());
            // The end callback gets 6 for the horizontal case, the delta counted once, though all
            // three events carry it.
            EXPECT_EQ(own,
                      (std::vector<std::string>{"begin", "drag", "end " + std::to_string(int(c.delta.x))}));
        }
        // The choice must be cleared at the end, or the next drag would follow the direction of
        // this one.
        EXPECT_FALSE(swap->routeToParent);
    }
}

TEST_F(SmallWidgets, InputFieldOpensOnReleaseOnceWithinTheLock) {
    auto* go = GameObject::CreateUI("Field", canvas->GetTransform());
    go->GetTransform()->AsRect()->SetSizeDelta({300.0f, 60.0f});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<Components::InputFieldBase>();
    Step();
    const Vector2 centre = *InputSimulator::ScreenPointOf(go);
    InputSimulator sim;
    // Press and release are run separately so that the focus can be checked between them.
    const int finger = sim.Press(centre);
    sim.Run();
    EXPECT_FALSE(field->IsFocused());  // not on the press
    sim.Release(finger);
    sim.Run();
    EXPECT_TRUE(field->IsFocused());
    // Closed again by hand; otherwise the field would still have the focus and the ignored tap
    // could not be told from one that worked.
    field->DeactivateInputField();
    // A second tap 0.1 s after the first is inside the lock: it does not open the field.
    sim.Wait(6);
    sim.Tap(centre);
    sim.Run();
    EXPECT_FALSE(field->IsFocused());
    // Lets the lock run out. The same tap then opens the field, so the lock ends by itself.
    RunFor(0.3);
    sim.Tap(centre);
    sim.Run();
    EXPECT_TRUE(field->IsFocused());
}

TEST_F(SmallWidgets, InputFieldIgnoresADragStartingOnIt) {
    auto* go = GameObject::CreateUI("Field", canvas->GetTransform());
    go->GetTransform()->AsRect()->SetSizeDelta({300.0f, 60.0f});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<Components::InputFieldBase>();
    Step();
    const Vector2 centre = *InputSimulator::ScreenPointOf(go);
    InputSimulator sim;
    // Press and release belong to one gesture, as when a list is scrolled with the finger starting
    // on the field. The movement of 200 must keep the release from counting as a tap.
    sim.Drag(centre, centre + Vector2{0.0f, 200.0f}, 10);
    sim.Run();
    EXPECT_FALSE(field->IsFocused());
}

// One blink is 0.5 s of fading in, 0.5 s of hold and 0.5 s of fading out. The checks follow that
// line: near 0 at the start, near 1 at 0.5 s and 1.0 s, about half at 1.25 s.
TEST_F(SmallWidgets, TouchScreenImageBlinksFromZeroAtEachShow) {
    auto* go = GameObject::CreateUI("Touch", canvas->GetTransform());
    auto* image = go->AddComponent<Image>();
    image->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    go->AddComponent<Components::TouchScreenImage>();
    Step();
    EXPECT_LT(image->GetColor().a, 0.02f);
    // Only alpha may be animated; the colour set above has to survive.
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    RunFor(0.5);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 0.05f);
    RunFor(0.5);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 0.05f);  // the hold
    RunFor(0.25);
    // Kept as a number so that the hidden time can be checked for no change at all.
    const float halfway = image->GetColor().a;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    // Hidden half-way: paused; shown again: from alpha 0.
    go->SetActive(false);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(image->GetColor().a, halfway);
    go->SetActive(true);
    // Checked without a Step in between: alpha is reset by the activation itself, so no frame
    // shows the old value.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    RunFor(0.25);
    EXPECT_GT(image->GetColor().a, 0.2f);
    EXPECT_LT(image->GetColor().a, 0.8f);
    RunFor(1.25);
    EXPECT_LT(image->GetColor().a, 0.1f);  // one blink is 1.5 s
    // Clears the tweens, which are shared state, before the next test. The checks above are
    // EXPECTs, which do not return, so this line is reached after a failure too.
    Platform::Tween::Tweens::Reset();
}

}  // namespace

namespace {

// Three dots have the indices 0 to 2, so 3 is the first one without a dot. Such a call must leave
// dot 1 lit.
TEST_F(SmallWidgets, SliderDotIgnoresAnIndexWithoutADot) {
    auto* root = GameObject::CreateUI("Dots", canvas->GetTransform());
    auto* dots = root->AddComponent<SliderDot>();
    auto* dot = GameObject::CreateUI("DotTemplate", root->GetTransform());
    dot->AddComponent<Image>();
    dot->SetActive(false);
    dots->dotTemplate = dot;
    // The sprite is what marks the active dot, so it has to be set before the first Active call.
    dots->activeSprite = Sprite::Create(std::make_shared<Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
    dots->Initialize(3);
    dots->Active(1);
    for (int index : {-1, 3, 99}) {
        SCOPED_TRACE(index);
        dots->Active(index);
        EXPECT_EQ(dots->ActiveIndex(), 1);
        // Counts the lit dots as well, since an Active that cleared the old dot before checking
        // the range could keep its index and still leave the row dark.
        int lit = 0;
        for (auto* image : root->GetComponentsInChildren<Image>())
            lit += image->GetSprite() == dots->activeSprite ? 1 : 0;
        EXPECT_EQ(lit, 1);
    }
}

}  // namespace
