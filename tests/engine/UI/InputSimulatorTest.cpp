/*
 * Checks the input simulator that the UI tests rely on: which frame a touch or key lands in, which
 * targets a tap accepts, and when the queue is empty. Calls such as Tap and KeyPress queue input,
 * and Run plays it until the simulator is idle, so effects are read after Run. The last test is
 * about cloning instead, and checks that a copied toggle refers to parts inside its own copy.
 */
#include <gtest/gtest.h>

#include "Core/Application.h"
#include "Core/Templates.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "UITest.h"

using namespace Engine;
using Strings = std::vector<std::string>;

namespace {

class Simulator : public UITest::Fixture {};

// Records how many touches were down when it was pressed, as a press button does.
struct TouchCounter : Copyable<TouchCounter, Behaviour>, IPointerDownHandler {
    // One entry for each press, so the size tells how many presses arrived and the value how many
    // touches were down at that moment.
    std::vector<int> counts;
    void OnPointerDown(PointerEventData&) override { counts.push_back(Input::TouchCount()); }
};

}  // namespace

TEST_F(Simulator, TwoFingersLandTogetherUnlessMultiTouchIsOff) {
    for (bool multiTouch : {true, false}) {
        SCOPED_TRACE(multiTouch);
        Restart();
        Application::SetMultiTouchEnabled(multiTouch);
        MakeEventSystem();
        auto* canvas = MakeCanvas("c");
        auto* left = MakeRect(canvas->GetTransform(), "left", {200, 300}, {100, 100});
        left->AddComponent<Image>();
        auto* counter = left->AddComponent<TouchCounter>();
        auto* right = MakeRect(canvas->GetTransform(), "right", {800, 300}, {100, 100});
        right->AddComponent<Image>();
        auto* rightCounter = right->AddComponent<TouchCounter>();
        InputSimulator sim;
        sim.TwoFingerTap({200, 300}, {800, 300});
        sim.Run();
        // With multi-touch on, both touches are already down when the left handler runs, so it
        // records 2. With it off, the left object sees a single touch and the right one gets no
        // press at all.
        EXPECT_EQ(counter->counts, std::vector<int>{multiTouch ? 2 : 1});
        EXPECT_EQ(rightCounter->counts.size(), multiTouch ? 1u : 0u);
    }
}

TEST_F(Simulator, TapsObjectsByReferenceOrPathAndRefusesMissingOnes) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeRect(canvas->GetTransform(), "Panel", {568, 320}, {600, 400});
    auto* go = MakeRect(panel->GetTransform(), "OK", {700, 200}, {120, 60});
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    InputSimulator sim;
    // The result tells whether the target was found and the tap queued; no click has happened yet.
    EXPECT_TRUE(sim.Tap(go));
    EXPECT_TRUE(sim.Tap("Canvas/Panel/OK"));
    EXPECT_FALSE(sim.Tap("Canvas/Panel/Missing"));
    // The cast selects the overload that takes an object.
    EXPECT_FALSE(sim.Tap(static_cast<const GameObject*>(nullptr)));
    EXPECT_FALSE(sim.Idle());
    sim.Run();
    EXPECT_TRUE(sim.Idle());
    // The two refused taps queued nothing, so just the two accepted ones click.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Simulator, KeyPressIsDownOneFrameAndUpTheNext) {
    std::vector<std::string> seen;
    struct Watcher : Copyable<Watcher, Behaviour> {
        // A local struct cannot use the variables of the function around it, so the log is handed
        // in through this pointer, which must be set before the first Step runs Update.
        std::vector<std::string>* seen = nullptr;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Escape))
                seen->push_back("down@" + std::to_string(Time::FrameCount()));
            if (Input::GetKeyUp(KeyCode::Escape)) seen->push_back("up@" + std::to_string(Time::FrameCount()));
        }
    };
    GameObject::Create("w")->AddComponent<Watcher>()->seen = &seen;
    Step();
    InputSimulator sim;
    sim.KeyPress(KeyCode::Escape);
    sim.Run();
    Step();
    // One Step comes before the press, so it is seen in frame 2 and the release in frame 3.
    // Exactly two entries also show that neither edge is reported twice.
    EXPECT_EQ(seen, (Strings{"down@2", "up@3"}));
}

TEST_F(Simulator, ClonedWidgetsPointAtTheirOwnParts) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("c");
    auto* row = MakeRect(canvas->GetTransform(), "row", {300, 300}, {400, 100});
    auto* group = row->AddComponent<ToggleGroup>();
    auto* toggleGo = MakeRect(row->GetTransform(), "toggle", {200, 300}, {100, 100});
    toggleGo->AddComponent<Image>();
    auto* check = MakeRect(toggleGo->GetTransform(), "check", {200, 300}, {50, 50});
    auto* toggle = toggleGo->AddComponent<Toggle>();
    toggle->graphic = check->AddComponent<Image>();
    toggle->targetGraphic = toggleGo->GetComponent<Image>();
    toggle->SetGroup(group);

    // The three references sit at different depths: the group is on the cloned root, targetGraphic
    // is on the toggle's own object and graphic is on its child. Each has to be redirected into
    // the copy.
    GameObject* copy = Instantiate(row, canvas->GetTransform());
    auto* copyToggle = copy->GetTransform()->Find("toggle")->GetGameObject()->GetComponent<Toggle>();
    ASSERT_NE(copyToggle, nullptr);
    EXPECT_EQ(copyToggle->Group(), copy->GetComponent<ToggleGroup>());
    EXPECT_EQ(copyToggle->graphic.Get(),
              copy->GetTransform()->Find("toggle/check")->GetGameObject()->GetComponent<Image>());
    EXPECT_EQ(copyToggle->targetGraphic.Get(), copyToggle->GetGameObject()->GetComponent<Image>());
    // Cloning must leave the original toggle in its own group.
    EXPECT_EQ(toggle->Group(), group);
}
