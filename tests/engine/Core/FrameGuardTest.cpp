/*
 * Makes user code throw at many points of a frame and checks that the exception is logged with its
 * context while the rest of the frame still runs. A table of cases arms one throw each; a witness
 * component, a doomed object and a probe routine then show that late updates, deferred destruction
 * and the routine scheduler carried on. Further tests cover hooks removed during a pass, the call
 * stack passed to log listeners, and objects that the engine does not own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"

using namespace Engine;

namespace {

class FrameGuard : public TestSupport::HeadlessApp {
protected:
    // Builders registered by a test would stay for the next one, so they are dropped before the
    // base fixture shuts down.
    void TearDown() override {
        Templates::Reset();
        HeadlessApp::TearDown();
    }
};

// Counts the passes that must survive a throw earlier in the frame.
struct Witness : Behaviour {
    int lateUpdates = 0;
    std::function<void()> onUpdate;
    void Update() override {
        // Calling an empty std::function throws std::bad_function_call, which would add an
        // exception of its own to cases that set no hook.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { ++lateUpdates; }
};

// Awaiting this calls IsDone to learn whether to go on, so the throw comes out of the poll and not
// out of the routine's own statements.
struct Operation {
    bool IsDone() const { throw std::runtime_error("operation broke"); }
};

// Has no std::exception base and so no what() text; the log can only say "unknown exception".
struct NotAnException {};

Routine Throws() {
    // Suspending first moves the throw out of StartCoroutine and into a later resume by the
    // scheduler.
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

// The predicate is taken by value because it must live in the coroutine frame across the first
// suspension; a reference to the caller's temporary would dangle.
Routine WaitsOn(std::function<bool()> predicate) {
    co_await NextFrame{};
    co_await WaitUntil{std::move(predicate)};
}

Routine PollsBrokenOperation() {
    co_await NextFrame{};
    Operation op;
    co_await op;
}

}  // namespace

TEST_F(FrameGuard, AThrowAnywhereInTheFrameIsLoggedAndTheFrameGoesOn) {
    struct Case {
        const char* name;
        // Arranges for something to throw during the next frame.
        std::function<void(Witness& witness)> arm;
        // Text the log must contain: the exception's message followed by the place that caught it,
        // in parentheses.
        const char* logged;
    };
    const Case cases[] = {
        {"an Update hook", [](Witness& w) { w.onUpdate = [] { throw std::runtime_error("hook broke"); }; },
         "hook broke (in Update of 'witness')"},
        {"a routine body", [](Witness& w) { (void)w.StartCoroutine(Throws()); },
         "routine broke (in a routine)"},
        {"a WaitUntil predicate",
         [](Witness& w) {
             (void)w.StartCoroutine(WaitsOn([]() -> bool { throw std::runtime_error("predicate broke"); }));
         },
         "predicate broke (in a routine)"},
        {"a polled operation", [](Witness& w) { (void)w.StartCoroutine(PollsBrokenOperation()); },
         "operation broke (in a routine)"},
        {"a scene load's completion callback",
         [](Witness&) {
             SceneManager::RegisterScene("extra", [](Scene&) {});
             SceneManager::LoadSceneAsync("extra", LoadSceneMode::Additive).OnCompleted([] {
                 throw std::runtime_error("callback broke");
             });
         },
         "callback broke (in a scene operation's completion callback)"},
        {"a scene builder",
         [](Witness&) {
             SceneManager::RegisterScene("broken", [](Scene&) { throw NotAnException{}; });
             SceneManager::LoadScene("broken", LoadSceneMode::Additive);
         },
         "unknown exception (in the builder of scene 'broken')"},
        {"a template builder run from a hook",
         [](Witness& w) {
             Templates::Register("broken", [](GameObject&) { throw std::runtime_error("template broke"); });
             // The template builder's exception stops inside Instantiate, which returns null. The
             // hook therefore ends normally, and the log names the template instead of Update.
             w.onUpdate = [] { EXPECT_EQ(Instantiate("broken"), nullptr); };
         },
         "template broke (in the builder of template 'broken')"},
        {"the network pump",
         [](Witness&) { Application::SetNetworkPump([] { throw std::runtime_error("pump broke"); }); },
         "pump broke (in the network pump)"},
        {"a frame hook throwing a non-exception",
         [](Witness&) { (void)Application::AddFrameHook(FramePhase::Input, [] { throw 42; }); },
         "unknown exception (in a frame hook)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh engine, or a pump or frame hook left by the previous one would
        // go on throwing. Tearing down first keeps the calls paired with the SetUp and TearDown
        // that the test framework makes around the whole body.
        TearDown();
        SetUp();
        auto* witness = GameObject::Create("witness")->AddComponent<Witness>();
        Step();
        log.Clear();
        c.arm(*witness);
        auto* doomed = GameObject::Create("doomed");
        ObjectRef<GameObject> doomedRef(doomed);
        // Destruction is deferred to the end of the frame, so the object disappears only if the
        // frame gets that far after the throw.
        Object::Destroy(doomed);
        int lateBefore = witness->lateUpdates;
        // Two frames, because the routines wait for NextFrame before they reach their throw.
        Step(2);
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().front().message);
        // One LateUpdate for each of the two frames: the frame that threw must not lose its own.
        EXPECT_EQ(witness->lateUpdates, lateBefore + 2);
        EXPECT_FALSE(doomedRef);
        // The routine scheduler still works after the throw.
        bool resumed = false;
        // The flag is a parameter because parameters are copied into the coroutine frame, while
        // captures stay in the lambda object.
        auto probe = [](bool* flag) -> Routine {
            co_await NextFrame{};
            *flag = true;
        };
        (void)witness->StartCoroutine(probe(&resumed));
        Step();
        EXPECT_TRUE(resumed);
    }
}

TEST_F(FrameGuard, FrameHookRemovedEarlierInThePassDoesNotRun) {
    int laterRuns = 0;
    // Captured by reference below, since the id is known only after the second hook has been
    // added.
    int later = 0;
    (void)Application::AddFrameHook(
        FramePhase::Input, [&] { Application::RemoveFrameHook(later); }, 0);
    later = Application::AddFrameHook(
        FramePhase::Input, [&] { ++laterRuns; }, 1);
    // The second frame removes the same id once more, which must do no harm.
    Step(2);
    EXPECT_EQ(laterRuns, 0);
}

TEST_F(FrameGuard, LoggedExceptionCarriesTheCallStack) {
    std::string stack;
    int token = Debug::AddLogReceived([&](std::string_view, std::string_view trace, LogType type) {
        // The trace is a view, so it is copied into a string that outlives the callback.
        if (type == LogType::Exception) stack = trace;
    });
    (void)Application::AddFrameHook(FramePhase::Input, [] { throw std::runtime_error("x"); });
    Step();
    // The listener refers to a local string, so it has to go before that string does.
    Debug::RemoveLogReceived(token);
    EXPECT_NE(stack.find("#0 "), std::string::npos);
    // Symbol names, demangled: the frame loop is on the stack.
    EXPECT_NE(stack.find("Engine::Application::Step()"), std::string::npos) << stack;
}

TEST_F(FrameGuard, FreeStandingObjectIsNeverFreedByTheEngine) {
    struct Loose : Object {
        Loose() : Object("loose") {}
    };
    // Lives on the stack, so a delete by the engine would corrupt memory. Both the immediate and
    // the deferred path must refuse it, and the name must still be readable after the frame that
    // would have carried out the deferred one.
    Loose loose;
    Object::DestroyImmediate(&loose);
    Object::Destroy(&loose);
    Step();
    EXPECT_EQ(loose.Name(), "loose");
    EXPECT_TRUE(log.Contains("'loose' is not part of the scene tree"));
}
