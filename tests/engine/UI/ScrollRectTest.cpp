/*
 * Drives a scroll view with simulated fingers, a mouse wheel and a scrollbar, and reads the result
 * as the content's anchored y. Build must run first in a test, because it makes the event system
 * and canvas and fills the pointers that the checks use. Gestures are given to an InputSimulator
 * and take effect by its Run, after which Step or RunFor lets inertia and springs play out.
 */
#include <gtest/gtest.h>

#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Mask.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Scrollbar.h"
#include "UITest.h"

using namespace Engine;

namespace {

// A 400 x 300 viewport at the centre of the screen over a 400 x 1000 column, top aligned.
class ScrollRects : public UITest::Fixture {
protected:
    void Build(ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
        MakeEventSystem();
        auto* canvas = MakeCanvas("c");
        auto* view = MakeRect(canvas->GetTransform(), "view", CENTER, {400, 300});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = movement;
        auto* contentGo = GameObject::CreateUI("content", view->GetTransform());
        content = contentGo->GetTransform()->AsRect();
        // With anchors and pivot on the top edge, y = 0 means aligned to the top. Moving up by
        // 1000 - 300 = 700 brings the bottom into view, so 700 is the upper limit in the tests
        // below.
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({400, 1000});
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p.y); });
    }
    float Y() const { return content->AnchoredPosition().y; }

    static constexpr Vector2 CENTER{568.0f, 320.0f};
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

}  // namespace

TEST_F(ScrollRects, DragMovesTheContentAndInertiaCarriesItOn) {
    Build();
    InputSimulator sim;
    int finger = sim.Press(CENTER);
    sim.MoveTo(finger, CENTER + Vector2{0, 120}, 6);
    sim.Run();
    // The drag begins with the first 20 px step (past the threshold) and follows from there.
    EXPECT_NEAR(Y(), 100.0f, 0.01f);
    sim.Release(finger);
    sim.Run();
    float released = Y();
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    RunFor(0.5);
    float coasted = Y();
    EXPECT_GT(coasted, released + 50.0f);
    RunFor(3.0);
    // The exact comparison needs the velocity to be cut to zero at some point; a speed that just
    // kept fading would still be a small number here.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    float rest = Y();
    Step(10);
    EXPECT_EQ(Y(), rest);
    EXPECT_LE(rest, 700.0f + 0.5f);  // sprang back inside if it overshot
    EXPECT_FALSE(reported.empty());
}

TEST_F(ScrollRects, PullingPastTheEdgeRubberBandsAndSpringsBack) {
    struct Case {
        ScrollRect::MovementType movement;
        bool rubber;
    };
    for (Case c :
         {Case{ScrollRect::MovementType::Elastic, true}, Case{ScrollRect::MovementType::Clamped, false}}) {
        SCOPED_TRACE(static_cast<int>(c.movement));
        // Build adds a whole scene, so the world is started afresh before each movement type.
        Restart();
        Build(c.movement);
        InputSimulator sim;
        int finger = sim.Press(CENTER);
        // The content is already at its top, so a pull downwards has nothing to reveal: Clamped
        // stays at 0, while Elastic gives way by part of the 100 px.
        sim.MoveTo(finger, CENTER - Vector2{0, 100}, 5);
        sim.Run();
        if (c.rubber) {
            EXPECT_LT(Y(), -1.0f);
            EXPECT_GT(Y(), -100.0f);  // less than the pull
        } else {
            EXPECT_EQ(Y(), 0.0f);
        }
        sim.Release(finger);
        sim.Run();
        RunFor(1.0);
        EXPECT_NEAR(Y(), 0.0f, 0.5f);
    }
}

TEST_F(ScrollRects, NormalizedPositionMapsTheHiddenPart) {
    Build();
    Step();
    // 1 is the top and 0 the bottom, so y is (1 - position) * 700, and 0.5 gives 350.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 700.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 350.0f, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    // The setters move the content at once, but the listener hears of it in the next frame.
    // Clearing here and still finding one report after Step shows that.
    reported.clear();
    Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 0.5f, 1e-4f);
    Step();
    EXPECT_EQ(reported.size(), 1u);  // nothing moved
}

TEST_F(ScrollRects, AScrollbarFollowsAndDrivesTheContent) {
    Build();
    // Build keeps no pointer to its canvas, so it is looked up among the root canvases.
    auto* canvas = EventSystem::Current() ? Canvas::RootCanvases().front() : nullptr;
    ASSERT_NE(canvas, nullptr);
    auto* barGo = MakeRect(canvas->GetTransform(), "bar", {800, 320}, {20, 300});
    auto* bar = barGo->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    auto* handle = MakeRect(barGo->GetTransform(), "handle", {800, 320}, {20, 20});
    bar->handleRect = handle->GetTransform()->AsRect();
    scroll->SetVerticalScrollbar(bar);
    Step();
    // The handle's share is the visible part of the content, 300 / 1000.
    EXPECT_NEAR(bar->Size(), 0.3f, 1e-4f);
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-4f);
    bar->SetValue(0.0f);
    EXPECT_NEAR(Y(), 700.0f, 0.01f);
}

TEST_F(ScrollRects, ButtonInsideTheListDoesNotClickWhenTheListIsDragged) {
    Build();
    auto* buttonGo = MakeRect(content->GetTransform(), "button", CENTER, {200, 80});
    buttonGo->AddComponent<Image>();
    auto* button = buttonGo->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    InputSimulator sim;
    // The first 20 px step starts the drag and the other two move the content about 40 px. The
    // button is 80 px high, so it then reaches from 0 to 80 px above CENTER and the tap at 60 px
    // still lands on it.
    sim.Drag(CENTER, CENTER + Vector2{0, 60}, 3);
    sim.Tap(CENTER + Vector2{0, 60});
    sim.Run();
    EXPECT_EQ(clicks, 1);  // only the tap
    EXPECT_GT(Y(), 30.0f);
}

TEST_F(ScrollRects, MouseWheelScrollsTheContent) {
    Build(ScrollRect::MovementType::Clamped);
    InputSimulator sim;
    sim.Scroll(CENTER, {0, -40});
    sim.Run();
    EXPECT_NEAR(Y(), 40.0f, 0.01f);
    // This would take y from 40 to -60, but Clamped movement stops it at the top.
    sim.Scroll(CENTER, {0, 100});
    sim.Run();
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
}
