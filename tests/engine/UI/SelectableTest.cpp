/*
 * Exercises buttons, toggles, toggle groups and sliders, partly through simulated taps and drags
 * and partly by direct calls to their setters. Most tests run a table of cases, count or collect
 * callbacks in local variables, and compare these with the final state. Tests that use input first
 * need an event system, a canvas and an Image for the pointer to hit. Where a callback count
 * matters, the listener is added after the setup, so that setup changes stay out of it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UI/Button.h"
#include "UI/CanvasGroup.h"
#include "UI/Slider.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "UITest.h"

using namespace Engine;

namespace {

class Selectables : public UITest::Fixture {};

constexpr Vector2 POINT{400.0f, 300.0f};

}  // namespace

TEST_F(Selectables, ButtonClicksOnlyWhileInteractable) {
    struct Case {
        const char* name;
        // Runs once the button and its group exist but before the tap, so a case can change either
        // of them.
        std::function<void(Button&, GameObject& group)> prepare;
        int clicks;
    };
    const Case cases[] = {
        {"interactable", [](Button&, GameObject&) {}, 1},
        {"not interactable", [](Button& b, GameObject&) { b.SetInteractable(false); }, 0},
        {"group not interactable",
         [](Button&, GameObject& g) { g.AddComponent<CanvasGroup>()->interactable = false; }, 0},
        {"group ignoring a non-interactable parent",
         [](Button& b, GameObject& g) {
             // The button's own group cuts it off from the parent's flag, and being interactable
             // itself it lets the click through.
             g.AddComponent<CanvasGroup>()->interactable = false;
             b.GetGameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         1},
        {"disabled", [](Button& b, GameObject&) { b.SetEnabled(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeEventSystem();
        auto* canvas = MakeCanvas("c");
        // The group spans the whole 1136 x 640 canvas, with the button as its child, so a
        // CanvasGroup added to it governs the button.
        auto* group = MakeRect(canvas->GetTransform(), "group", {568, 320}, {1136, 640});
        auto* go = MakeRect(group->GetTransform(), "button", POINT, {120, 60});
        auto* image = go->AddComponent<Image>();
        auto* button = go->AddComponent<Button>();
        button->targetGraphic = image;
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        c.prepare(*button, *group);
        InputSimulator sim;
        sim.Tap(POINT);
        sim.Run();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(Selectables, ColorTintFollowsThePressAndTheInteractableFlag) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("c");
    auto* go = MakeRect(canvas->GetTransform(), "button", POINT, {120, 60});
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = image;
    InputSimulator sim;
    int finger = sim.Press(POINT);
    sim.Run();
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // The colours are compared exactly, so any fade has to be over by the end of Run.
    EXPECT_EQ(image->RendererColor(), button->colors.pressedColor);
    sim.Release(finger);
    sim.Run();
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Selected);
    // The disabled colour is expected without another frame, straight from the setter.
    button->SetInteractable(false);
    EXPECT_EQ(image->RendererColor(), button->colors.disabledColor);
    EXPECT_EQ(image->GetColor(), Color::white());  // the graphic's own colour is left alone
}

TEST_F(Selectables, ToggleGroupKeepsOneOnAndHonoursAllowSwitchOff) {
    struct Case {
        const char* name;
        bool allowSwitchOff;
        std::vector<int> clicks;  // indices tapped in turn
        std::vector<bool> finalState;
        int callbacks;  // onValueChanged calls over all toggles
    };
    // Callbacks count both sides of a switch: tapping 1 turns 0 off and 1 on, tapping 2 turns 1
    // off and 2 on, which makes 4. In the second case the toggle stays on, yet the tap still gives
    // one callback.
    const Case cases[] = {
        {"switching moves the one that is on", false, {1, 2}, {false, false, true}, 4},
        {"the only one on stays on", false, {0}, {true, false, false}, 1},
        {"switch off allowed", true, {0}, {false, false, false}, 1},
        {"switch off allowed, then another", true, {0, 2}, {false, false, true}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeEventSystem();
        auto* canvas = MakeCanvas("c");
        auto* groupGo = MakeRect(canvas->GetTransform(), "group", {568, 320}, {1136, 640});
        auto* group = groupGo->AddComponent<ToggleGroup>();
        group->allowSwitchOff = c.allowSwitchOff;
        std::vector<Toggle*> toggles;
        int callbacks = 0;
        for (int i = 0; i < 3; ++i) {
            auto* go = MakeRect(groupGo->GetTransform(), "t" + std::to_string(i), {200.0f + 200.0f * i, 300},
                                {100, 100});
            go->AddComponent<Image>();
            auto* toggle = go->AddComponent<Toggle>();
            // Toggle 0 starts on without a callback, and it is set before joining the group, so
            // every case begins with exactly one toggle on.
            toggle->SetIsOnWithoutNotify(i == 0);
            toggle->SetGroup(group);
            toggle->onValueChanged.AddListener([&](bool) { ++callbacks; });
            toggles.push_back(toggle);
        }
        // One frame runs before the taps so that the group and its toggles have started when input
        // arrives.
        Step();
        InputSimulator sim;
        for (int i : c.clicks)
            sim.Tap({200.0f + 200.0f * i, 300});
        sim.Run();
        std::vector<bool> state;
        for (auto* t : toggles)
            state.push_back(t->IsOn());
        EXPECT_EQ(state, c.finalState);
        EXPECT_EQ(callbacks, c.callbacks);
        // The group's own answer has to agree with the toggles; of the four cases, the third alone
        // ends with none on.
        EXPECT_EQ(group->AnyTogglesOn(),
                  !c.finalState.empty() && (c.finalState[0] || c.finalState[1] || c.finalState[2]));
    }
}

TEST_F(Selectables, ToggleGroupRepairsItsStateWhenEnabled) {
    auto* groupGo = GameObject::CreateUI("group");
    // While the object is inactive its toggles are not enabled, so toggles 1 and 2 can both be on
    // in one group. Activating it later is what makes the group settle the conflict.
    groupGo->SetActive(false);
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* toggle =
            GameObject::CreateUI("t" + std::to_string(i), groupGo->GetTransform())->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(i > 0);
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    groupGo->SetActive(true);
    // Each "on" toggle joining turns the others off: the last one enabled stays on.
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    // This call clears even the last toggle although allowSwitchOff is false, which leaves the
    // group in a state that the next frame has to repair.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff);
    Step();  // Start: without allowSwitchOff the first toggle goes back on
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});
}

TEST_F(Selectables, SliderClampsAndRoundsItsValue) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float set;
        float value;
        float normalized;
    };
    // The normalized value is (value - min) / (max - min): 3 in the range 1 to 5 gives 2 / 4 =
    // 0.5. An empty range would divide by zero, and 0 is expected instead.
    const Case cases[] = {
        {"inside the range", 0, 10, false, 2.5f, 2.5f, 0.25f},
        {"below min", 0, 10, false, -3, 0, 0},
        {"above max", 0, 10, false, 12, 10, 1},
        {"whole numbers round", 1, 5, true, 3.4f, 3, 0.5f},
        {"whole numbers round half to even", 0, 10, true, 2.5f, 2, 0.2f},
        {"empty range", 4, 4, false, 9, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slider = GameObject::CreateUI(c.name)->AddComponent<Slider>();
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        std::vector<float> reported;
        // Added after the range is set, so a reclamp caused by SetMinValue or SetMaxValue is not
        // counted.
        slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized);
        slider->SetValue(c.set);  // same value again: no second report
        // At most one rather than exactly one, because a set that clamps to the value already held
        // is no change. In the empty range the value is 4 before SetValue(9) is called.
        EXPECT_LE(reported.size(), 1u);
    }
}

TEST_F(Selectables, SliderRangeChangeReclampsAndReports) {
    auto* slider = GameObject::CreateUI("s")->AddComponent<Slider>();
    slider->SetMaxValue(10);
    slider->SetValue(8);
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
    // The value 8 no longer fits and drops to 5, which is reported like any other change. The
    // silent set to 1 that follows adds nothing to the list.
    slider->SetMaxValue(5);
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(reported, std::vector<float>{5});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

TEST_F(Selectables, SliderFollowsAPressAndDragAlongItsTrack) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("c");
    auto* sliderGo = MakeRect(canvas->GetTransform(), "slider", {568, 320}, {400, 40});
    auto* slider = sliderGo->AddComponent<Slider>();
    auto* track = MakeRect(sliderGo->GetTransform(), "track", {568, 320}, {400, 40});
    // Neither the slider nor the handle area has a graphic of its own, so it is this Image that
    // takes presses away from the handle, and the slider above it in the hierarchy responds.
    track->AddComponent<Image>();
    auto* handleArea = MakeRect(sliderGo->GetTransform(), "handleArea", {568, 320}, {400, 40});
    // The handle's parent, 400 wide around 568, runs from x = 368 to 768. A tap at 468 is (468 -
    // 368) / 400 = 0.25 of the way, or 25 out of 100.
    auto* handle = MakeRect(handleArea->GetTransform(), "handle", {368, 320}, {20, 40});
    handle->AddComponent<Image>();
    slider->handleRect = handle->GetTransform()->AsRect();
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    InputSimulator sim;
    sim.Tap({468, 320});  // a quarter along the track
    sim.Run();
    EXPECT_FLOAT_EQ(slider->Value(), 25);
    // The handle is placed by its anchors, which take the normalized value and not the value
    // itself.
    EXPECT_FLOAT_EQ(handle->GetTransform()->AsRect()->AnchorMin().x, 0.25f);
    // 868 lies 500 px from the start of a 400 px track, so the fraction 1.25 is clamped to 1.
    sim.Drag({468, 320}, {868, 320}, 4);  // past the end
    sim.Run();
    EXPECT_FLOAT_EQ(slider->Value(), 100);
}
