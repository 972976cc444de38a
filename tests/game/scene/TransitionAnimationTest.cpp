/*
 * Drives the screen fade frame by frame and checks the order in which the animation manager uses
 * its slots. A fade is started with a callback, its image alpha is sampled before each frame, and
 * the run ends when the callback fires or a frame limit is reached. Slot tests replace the fade
 * with an animater that writes its calls to a log. The fades depend on scaled frame time, so the
 * fixture restores the time scale after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/GameObject.h"
#include "Core/LayerMask.h"
#include "HeadlessApp.h"
#include "Time/Time.h"
#include "app/MainThreadDelegator.h"
#include "scene/TransitionSceneAnimater.h"

using namespace Zelvin::Game;
using Zelvin::Game::Scene::TransitionSceneAnimationManager;
using Zelvin::Game::TransitionSceneAnimater::FadeAnimater;

namespace {

class FadeTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        MainThreadDelegator::Instance();
        Step();
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        HeadlessApp::TearDown();
    }

    // Alpha seen after each frame until the callback, and whether the image was active.
    struct Trace {
        std::vector<float> alphas;
        int frames = 0;
        bool done = false;
    };
    // Samples are taken before stepping, so the first one is the alpha right after the start and
    // the count equals the frames until the callback. The limit ends the loop for a fade that
    // never finishes.
    Trace Run(FadeAnimater& fade, bool cover, int limit = 100) {
        Trace trace;
        // The callback refers to this call's trace. If the run stops at the limit, the callback
        // must be replaced before the fade continues, as the time scale test does.
        auto onFinished = [&trace] { trace.done = true; };
        if (cover) {
            fade.PlayOut(onFinished);
        } else {
            fade.PlayIn(onFinished);
        }
        while (!trace.done && trace.frames < limit) {
            trace.alphas.push_back(fade.GetImage()->GetColor().a);
            Step();
            ++trace.frames;
        }
        return trace;
    }

    // Outlives the manager, which releases its animaters when the application shuts down.
    std::vector<std::string> recorded;
};

// A recording animater for slot tests.
class Recorder : public TransitionSceneAnimater::TransitionSceneAnimaterBase {
public:
    // The log is borrowed, so it has to live as long as the animater. An instance made without one
    // must not be played or released.
    explicit Recorder(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}
    Recorder() = default;
    void Initialize() override {}
    void PlayIn(std::function<void()> done) override {
        // The call is logged before the callback runs and finishes at once, so the log shows pure
        // call order. The callback may be empty, as the slot test passes {}.
        _log->push_back(_name + ".in");
        if (done) done();
    }
    void PlayOut(std::function<void()> done) override {
        _log->push_back(_name + ".out");
        if (done) done();
    }
    void Release() override { _log->push_back(_name + ".release"); }

private:
    std::vector<std::string>* _log = nullptr;
    std::string _name;
};

}  // namespace

TEST_F(FadeTest, InitializeMakesAHiddenTransparentFadeImageOnTheGlobalCanvas) {
    auto fade = TransitionSceneAnimationManager::CreateAnimater<FadeAnimater>();
    Engine::GameObject* go = fade->GetImage()->GetGameObject();
    EXPECT_EQ(go->Name(), "FadeImage");
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(go->Layer(), Engine::LayerMask::NameToLayer("UI"));
    EXPECT_FLOAT_EQ(fade->GetImage()->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(fade->animationTime, 0.2f);
    EXPECT_TRUE(go->GetTransform()->IsChildOf(GlobalCanvas::Instance()->GetCanvas()->GetTransform()));
}

TEST_F(FadeTest, PhasesRampOverTheAnimationTimeThenHoldOneFrame) {
    auto fade = TransitionSceneAnimationManager::CreateAnimater<FadeAnimater>();
    // Three and a half frames: four ramp frames (t = 0, 1, 2, 3 frames), then opaque for one.
    fade->animationTime = 3.5f / 60.0f;
    // Samples fall at 0, 1, 2 and 3 frames, giving 0, 0.286, 0.571 and 0.857. The fourth frame
    // passes 3.5 and sets full opacity, which is held for one more frame before the callback, so
    // there are five samples.
    Trace out = Run(*fade, true);
    ASSERT_TRUE(out.done);
    ASSERT_EQ(out.alphas.size(), 5u);
    const float expectedOut[] = {0.0f, 1.0f / 3.5f, 2.0f / 3.5f, 3.0f / 3.5f, 1.0f};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(out.alphas[i], expectedOut[i], 1e-4f) << i;
    // The image stays active after covering, since it must keep hiding the screen until PlayIn; it
    // is switched off only when that ends.
    EXPECT_TRUE(fade->GetImage()->GetGameObject()->ActiveSelf());

    Trace in = Run(*fade, false);
    ASSERT_TRUE(in.done);
    const float expectedIn[] = {1.0f, 1.0f - 1.0f / 3.5f, 1.0f - 2.0f / 3.5f, 1.0f - 3.0f / 3.5f, 0.0f};
    ASSERT_EQ(in.alphas.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(in.alphas[i], expectedIn[i], 1e-4f) << i;
    EXPECT_FALSE(fade->GetImage()->GetGameObject()->ActiveSelf());
}

TEST_F(FadeTest, AFrameLongerThanTheFadeEndsThePhaseAfterOneStep) {
    auto fade = TransitionSceneAnimationManager::CreateAnimater<FadeAnimater>();
    fade->animationTime = 0.01f;  // shorter than one 1/60 s frame
    Trace out = Run(*fade, true);
    ASSERT_TRUE(out.done);
    // One frame lasts about 0.0167 s, past the 0.01 s fade, so there is no value between the two
    // ends.
    EXPECT_EQ(out.alphas, (std::vector<float>{0.0f, 1.0f}));
    Trace in = Run(*fade, false);
    ASSERT_TRUE(in.done);
    EXPECT_EQ(in.alphas, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(FadeTest, TheFadeRunsOnScaledFrameTimeSoATimeScaleOfZeroHoldsIt) {
    auto fade = TransitionSceneAnimationManager::CreateAnimater<FadeAnimater>();
    Engine::Time::SetTimeScale(0.0f);
    Trace held = Run(*fade, true, 30);
    EXPECT_FALSE(held.done);
    // At most the frame already under way counts; after that the alpha stays put.
    EXPECT_FLOAT_EQ(held.alphas.back(), held.alphas[2]);
    // One counted frame of the default 0.2 s fade is about 1/12, well below this bound.
    EXPECT_LT(held.alphas.back(), 0.5f);
    Engine::Time::SetTimeScale(1.0f);
    bool done = false;
    // Replaces the callback left by the interrupted run, then lets the same fade finish with time
    // moving again.
    fade->onFinishedCallBack = [&done] { done = true; };
    EXPECT_TRUE(RunUntil([&] { return done; }, 20));
}

TEST_F(FadeTest, ReleasedAnimaterDestroysItsImageAndALateRoutineDoesNothing) {
    auto fade = TransitionSceneAnimationManager::CreateAnimater<FadeAnimater>();
    bool called = false;
    fade->PlayOut([&called] { called = true; });
    Step();
    // Released in mid-fade, while its routine is still running. The 30 frames that follow exceed
    // the 12 the fade would have needed, so a routine still at work would have called back.
    fade->Release();
    fade.reset();
    Step(30);
    EXPECT_FALSE(called);
    EXPECT_EQ(Engine::GameObject::Find("FadeImage"), nullptr);
}

TEST_F(FadeTest, OneShotAnimaterTakesPrecedenceAndTheSlotsStayUntouched) {
    auto& log = recorded;
    auto* manager = TransitionSceneAnimationManager::Instance();
    manager->SetTransitionPrefabSceneAnimater(std::make_shared<Recorder>(&log, "page"));
    manager->SetTransitionSceneAnimater(std::make_shared<Recorder>(&log, "scene"));
    manager->SetHighPriorityAnimater(std::make_shared<Recorder>(&log, "shot"));
    manager->PlayTransitionPrefabSceneOut({});
    manager->PlayTransitionSceneIn({});
    // Clearing the one-shot releases it and hands the next calls back to the two slots, which were
    // filled before it and never replaced.
    manager->SetHighPriorityAnimater(nullptr);
    manager->PlayTransitionPrefabSceneIn({});
    manager->PlayTransitionSceneOut({});
    EXPECT_EQ(log, (std::vector<std::string>{"shot.out", "shot.in", "shot.release", "page.in", "scene.out"}));
}
