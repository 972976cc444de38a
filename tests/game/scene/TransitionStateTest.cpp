/*
 * Walks the page transition state machine through its states with a fake handler that logs calls
 * and keeps the callbacks. Some changes happen on a frame step and others as soon as a callback is
 * invoked, so the tests mix Step with calls to the stored functions. Stopper components in the
 * scene can hold the waiting states; the machine is never given them directly. The machine
 * receives a pointer to the handler, which belongs to the fixture and therefore outlives each
 * machine.
 */
#include "scene/TransitionState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "app/MainThreadDelegator.h"
#include "app/ZelvinFixture.h"

using namespace Zelvin::Game::Scene;
using State = TransitionState::State;
using Strings = std::vector<std::string>;

namespace {

class FakeHandler : public ITransitionStateHandler {
public:
    void PlayOut(std::function<void()> onFinish) override {
        calls.push_back("PlayOut");
        // Keeping the callback instead of calling it leaves the machine in its fade until the test
        // decides to finish it.
        outDone = std::move(onFinish);
    }
    void PlayIn(std::function<void()> onFinish) override {
        calls.push_back("PlayIn");
        inDone = std::move(onFinish);
    }
    void PreSceneOperate() override { calls.push_back("PreSceneOperate"); }
    void ExecuteSceneOperate(std::function<void()> onFinish) override {
        calls.push_back("ExecuteSceneOperate");
        // Either finishes inside the call, like an operation with nothing to load, or keeps the
        // callback so that a test can call it later.
        if (createAtOnce) {
            onFinish();
        } else {
            created = std::move(onFinish);
        }
    }
    void OnStateFinish() override { calls.push_back("OnStateFinish"); }
    bool IsSceneInitializeFinish() override { return loaded; }

    Strings calls;
    std::function<void()> outDone, inDone, created;
    bool createAtOnce = true;
    bool loaded = true;
};

// Implements whichever stopper interface a test needs and answers with a flag, so the test can
// release the hold between frames.
template <class Interface>
class Holder : public Zelvin::Game::ZelvinFixture, public Interface {
public:
    bool isStopEnable() const override { return hold; }
    bool hold = false;
};

class TransitionStateTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Zelvin::Game::MainThreadDelegator::Instance();
        Step();
    }
    template <class Interface>
    Holder<Interface>* AddHolder(bool hold) {
        auto* h = Engine::GameObject::Create("stopper")->AddComponent<Holder<Interface>>();
        h->hold = hold;
        return h;
    }
    FakeHandler handler;
};

}  // namespace

TEST_F(TransitionStateTest, RunsEveryStateInOrderOneHubStepApart) {
    TransitionState state(&handler);
    state.Start(true);
    EXPECT_EQ(state.Current(), State::RequestWait);
    EXPECT_TRUE(handler.calls.empty());
    // The start alone calls nothing on the handler; the first frame leaves the request wait and
    // begins the fade-out.
    Step();
    EXPECT_EQ(state.Current(), State::FadeOut);
    EXPECT_EQ(handler.calls, (Strings{"PlayOut"}));
    // The callback changes the state immediately, without a frame in between.
    handler.outDone();
    EXPECT_EQ(state.Current(), State::CreateNewSceneWait);
    Step();
    EXPECT_EQ(state.Current(), State::CreateNewScene);
    Step();
    // The operation called back at once: straight on to the wait for the fade-in.
    EXPECT_EQ(state.Current(), State::FadeInWait);
    Step();
    EXPECT_EQ(state.Current(), State::FadeIn);
    handler.inDone();
    EXPECT_EQ(state.Current(), State::Finish);
    // Reaching Finish does not end the registration. The next frame reports OnStateFinish and
    // unregisters, and the frame after that must add no sixth call.
    EXPECT_TRUE(state.IsRegistered());
    Step();
    EXPECT_EQ(handler.calls,
              (Strings{"PlayOut", "PreSceneOperate", "ExecuteSceneOperate", "PlayIn", "OnStateFinish"}));
    EXPECT_FALSE(state.IsRegistered());
    Step();
    EXPECT_EQ(handler.calls.size(), 5u);
}

TEST_F(TransitionStateTest, EachStopperHoldsItsOwnStateWhileItAnswersTrue) {
    // Each stopper is made before the state it holds is entered.
    auto* request = AddHolder<IChangeSceneRequestStopper>(true);
    TransitionState state(&handler);
    state.Start(true);
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_EQ(state.Current(), State::RequestWait) << i;
    }
    request->hold = false;
    Step();
    EXPECT_EQ(state.Current(), State::FadeOut);

    auto* create = AddHolder<ICreateNewSceneStopper>(true);
    handler.outDone();
    Step(3);
    EXPECT_EQ(state.Current(), State::CreateNewSceneWait);
    create->hold = false;
    Step();
    EXPECT_EQ(state.Current(), State::CreateNewScene);

    auto* in = AddHolder<IInAnimationStopper>(true);
    // The first step runs the scene operation and reaches the fade-in wait; the next three show
    // that the stopper holds it there.
    Step();
    Step(3);
    EXPECT_EQ(state.Current(), State::FadeInWait);
    in->hold = false;
    Step();
    EXPECT_EQ(state.Current(), State::FadeIn);
}

TEST_F(TransitionStateTest, StoppersAreNotAskedWhenDisabledButAreForOutingAndSkip) {
    AddHolder<IChangeSceneRequestStopper>(true);
    auto* create = AddHolder<ICreateNewSceneStopper>(true);
    {
        TransitionState state(&handler);
        // With stoppers disabled, both holders still answer true and yet neither wait is held.
        state.Start(false);
        Step();
        EXPECT_EQ(state.Current(), State::FadeOut);
        handler.outDone();
        Step();
        EXPECT_EQ(state.Current(), State::CreateNewScene);
    }
    {
        TransitionState state(&handler);
        // Outing begins after the fade-out, so no PlayOut is needed, but the create stopper is
        // asked again and holds the machine. It is released at the end of this block for the skip
        // that follows.
        state.StartOuting();
        Step(2);
        EXPECT_EQ(state.Current(), State::CreateNewSceneWait);
        create->hold = false;
    }
    // Skipping the animation ignores in-animation stoppers but still waits for loading.
    AddHolder<IInAnimationStopper>(true);
    // The log still contains calls from the two earlier machines, which would spoil the final
    // comparison.
    handler.calls.clear();
    handler.loaded = false;
    TransitionState state(&handler);
    state.StartAnimationSkip();
    Step(2);
    EXPECT_EQ(state.Current(), State::FadeInWait);
    Step(2);
    EXPECT_EQ(state.Current(), State::FadeInWait);
    handler.loaded = true;
    Step();
    // With loading done, the skip goes straight from the wait to Finish, so neither PlayOut nor
    // PlayIn is logged.
    EXPECT_EQ(state.Current(), State::Finish);
    Step();
    EXPECT_EQ(handler.calls, (Strings{"PreSceneOperate", "ExecuteSceneOperate", "OnStateFinish"}));
}

TEST_F(TransitionStateTest, StopDuringTheFadeOutIgnoresTheLateCallback) {
    TransitionState state(&handler);
    state.Start(true);
    Step();
    ASSERT_EQ(state.Current(), State::FadeOut);
    state.Stop();
    // This is the callback of the fade that was stopped. It must not advance the state, which
    // stays at FadeOut.
    handler.outDone();
    Step(3);
    EXPECT_EQ(state.Current(), State::FadeOut);
    EXPECT_EQ(handler.calls, (Strings{"PlayOut"}));
    // Still registered, doing nothing.
    EXPECT_TRUE(state.IsRegistered());
}

TEST_F(TransitionStateTest, ALoaderCallbackAfterTheMachineIsGoneIsHarmless) {
    // Makes the handler keep the completion callback, so that it can outlive the machine created
    // in the block below.
    handler.createAtOnce = false;
    {
        TransitionState state(&handler);
        state.StartOuting();
        Step(2);
        ASSERT_EQ(handler.calls.back(), "ExecuteSceneOperate");
    }
    // The machine is already destroyed, so the callback must not reach into it. Nothing is
    // compared afterwards; the test is that the call and the next frame complete.
    handler.created();
    Step();
}
