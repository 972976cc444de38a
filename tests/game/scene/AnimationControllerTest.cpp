/*
 * Checks how AnimationController starts, ends, skips and pauses an animation by counting runs of
 * the end callback and reading whether the game object is active. The first test calls
 * AnimationEnd by hand; the later ones let an Animator play the clip from ShowController, whose
 * last event ends the animation as time is stepped forward. One short test covers Menu before it
 * has a controller. Callbacks capture local counters by reference, so a counter has to outlive the
 * animation that reports to it.
 */
#include "scene/AnimationController.h"

#include <gtest/gtest.h>

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "UI/InputSimulator.h"

using AnimationControllerTest = TestSupport::HeadlessApp;

TEST_F(AnimationControllerTest, EndRunsTheCallbackOncePerStartAndHidesWhenAsked) {
    auto* go = Engine::GameObject::Create("cutin");
    go->SetActive(false);
    auto* controller = go->AddComponent<AnimationController>();
    int ends = 0;
    // The first flag asks for the object to be hidden at the end: true leaves it inactive here,
    // false leaves it active in the second half.
    controller->AnimationStart([&ends] { ++ends; }, true, false);
    EXPECT_TRUE(go->ActiveSelf());
    controller->AnimationEnd();
    // The first end used up the callback, so this one finds nothing to run and the count stays at
    // 1.
    controller->AnimationEnd();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(go->ActiveSelf());

    // A new start replaces the pending callback.
    int first = 0, second = 0;
    controller->AnimationStart([&first] { ++first; }, false, false);
    controller->AnimationStart([&second] { ++second; }, false, false);
    controller->AnimationEnd();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The first half left the object inactive, so this also shows that a start activates it again.
    EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(AnimationControllerTest, MenuWithoutATemplateIsNotBuiltEmpty) {
    EXPECT_EQ(Menu::Instance(), nullptr);
    auto* go = Engine::GameObject::Create("Menu");
    auto* menu = go->AddComponent<Menu>();
    EXPECT_EQ(Menu::Instance(), menu);
    menu->Show();  // no controller wired: nothing happens
    // Hiding switches off the whole game object, not just the component.
    menu->SetVisible(false);
    EXPECT_FALSE(go->ActiveSelf());
}

namespace {

// A one-second "Show" state whose last event ends the animation, with a sound cue half-way.
std::shared_ptr<Engine::AnimatorController> ShowController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter("Show", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    layer.AddState("idle", 1.0f, true);
    layer.AddState("show", 1.0f)
        .AddEvent(0.5f, AnimationController::SE_EVENT)
        .AddEvent(1.0f, AnimationController::END_EVENT);
    // The trigger is "Show" and the state is "show": AnimationStart is given the trigger name,
    // PlayState the state name. With self-transition off, a trigger set while the state plays does
    // not restart it.
    layer.AddAnyStateTransition("show").When(Engine::AnimatorConditionMode::If, "Show").canTransitionToSelf =
        false;
    layer.defaultState = "idle";
    return controller;
}

}  // namespace

TEST_F(AnimationControllerTest, AuthoredEndEventEndsTheAnimation) {
    auto* go = Engine::GameObject::Create("cutin");
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(ShowController());
    auto* controller = go->AddComponent<AnimationController>();
    Step();
    int ends = 0;
    controller->AnimationStart(
        "Show", [&ends] { ++ends; }, true, false);
    // Half of the one-second clip has played, so the end event at 1.0 is still ahead; the next 0.7
    // s bring the total to 1.2 s and pass it.
    RunFor(0.5);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(go->ActiveSelf());
    RunFor(0.7);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(AnimationControllerTest, ATapSkipsOnlyWhenAllowed) {
    auto* go = Engine::GameObject::Create("cutin");
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ShowController());
    auto* controller = go->AddComponent<AnimationController>();
    Step();
    int ends = 0;
    controller->PlayState(
        "show", [&ends] { ++ends; }, false, false);
    Step(3);
    Engine::InputSimulator sim;
    sim.Tap(Engine::Vector2{10.0f, 10.0f});
    sim.Run();
    EXPECT_EQ(ends, 0);

    // Same state, but the last flag now lets a tap skip. This start replaces the callback of the
    // first one, so the tap brings the shared count to 1, not 2.
    controller->PlayState(
        "show", [&ends] { ++ends; }, false, true);
    Step(3);
    sim.Tap(Engine::Vector2{10.0f, 10.0f});
    sim.Run();
    Step(2);
    EXPECT_EQ(ends, 1);

    // Paused: the animator stands still and the end never comes.
    auto* other = Engine::GameObject::Create("other");
    animator = other->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ShowController());
    controller = other->AddComponent<AnimationController>();
    Step();
    controller->AnimationStart(
        "Show", [&ends] { ++ends; }, false, false);
    Step();
    controller->AnimationPause(true);
    EXPECT_FALSE(animator->Enabled());
    // Longer than the whole clip, so an animator that kept running would have raised the count
    // above the 1 left by the tap.
    RunFor(1.5);
    EXPECT_EQ(ends, 1);
    controller->AnimationPause(false);
    RunFor(1.2);
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimationControllerTest, ACopyBindsItsOwnAnimator) {
    auto* go = Engine::GameObject::Create("cutin");
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(ShowController());
    go->AddComponent<AnimationController>()->isHideWhenAnimationEnd = true;
    Step();
    auto* copy = Engine::Instantiate(static_cast<const Engine::GameObject*>(go));
    // With the source gone, the copy can reach its end event only through the Animator on its own
    // object.
    Engine::Object::Destroy(go);
    Step();
    auto* controller = copy->GetComponent<AnimationController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isHideWhenAnimationEnd);
    int ends = 0;
    controller->AnimationStart(
        "Show", [&ends] { ++ends; }, true, false);
    RunFor(1.2);
    EXPECT_EQ(ends, 1);
}
