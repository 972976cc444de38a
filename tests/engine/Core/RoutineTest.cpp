/*
 * Pins down the frame, and the point within the frame, at which a coroutine resumes after each
 * kind of wait, and what stops it. Routines and the host's own hooks write into one trace as
 * "what@frame", so one comparison checks order and timing together. The fixture steps once and
 * clears the trace before a test begins, so a routine started at the top of a test begins in frame
 * 1 and can first resume in frame 2. Take reads and empties the trace, so a later check covers
 * just what happened since the previous one.
 */
#include <gtest/gtest.h>

#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "HeadlessApp.h"
#include "Time/Time.h"

using namespace Engine;
using Strings = std::vector<std::string>;

namespace {

Strings& Trace() {
    static Strings trace;
    return trace;
}

void Mark(const std::string& what) {
    Trace().push_back(what + "@" + std::to_string(Time::FrameCount()));
}

// The two marks bracket the point where a routine waiting for the next frame resumes, which lies
// between Update and LateUpdate.
struct Host : Behaviour {
    void Update() override { Mark("Update"); }
    void LateUpdate() override { Mark("LateUpdate"); }
};

class Routines : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Trace().clear();
        host = GameObject::Create("host")->AddComponent<Host>();
        Step();  // frame 1: host started
        Trace().clear();
    }
    static Strings Take() { return std::exchange(Trace(), {}); }
    Host* host = nullptr;
};

// Marks its start at once and then one tick per frame: Frames(2) started in frame 1 gives begin@1,
// tick@2, tick@3.
Routine Frames(int n) {
    Mark("begin");
    for (int i = 0; i < n; ++i) {
        co_await NextFrame{};
        Mark("tick");
    }
}

// With zero frames it meets no suspension and finishes inside the step that started it.
Routine Child(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    Mark("child done");
}

Routine Parent(int childFrames) {
    Mark("parent begin");
    co_await Child(childFrames);
    Mark("parent after child");
}

}  // namespace

TEST_F(Routines, StartRunsToFirstSuspensionAndResumesAfterUpdateNextFrame) {
    (void)host->StartCoroutine(Frames(2));
    EXPECT_EQ(Take(), (Strings{"begin@1"}));
    Step();
    EXPECT_EQ(Take(), (Strings{"Update@2", "tick@2", "LateUpdate@2"}));
    Step();
    EXPECT_EQ(Take(), (Strings{"Update@3", "tick@3", "LateUpdate@3"}));
}

// Awaiting a child adds no frame of its own. The child starts within the parent's step, and the
// parent goes on in the same step in which the child finishes, so both marks carry the same frame
// number.
TEST_F(Routines, ChildCostsExactlyItsOwnFrames) {
    struct Case {
        int childFrames;
        Strings expected;
    };
    const Case cases[] = {
        {0, {"parent begin@1", "child done@1", "parent after child@1"}},
        {1, {"parent begin@1", "child done@2", "parent after child@2"}},
        {2, {"parent begin@1", "child done@3", "parent after child@3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.childFrames);
        (void)host->StartCoroutine(Parent(c.childFrames));
        // Three steps outlast the longest child, which needs two, and the same count is subtracted
        // for base below.
        for (int i = 0; i < 3; ++i)
            Step();
        Strings got;
        for (auto& s : Take()) {
            // Drops the fixture host's marks; rfind from position 0 matches a prefix only.
            if (s.rfind("Update", 0) != 0 && s.rfind("LateUpdate", 0) != 0) got.push_back(s);
        }
        // Rebase frames so each case reads from frame 1.
        std::uint64_t base = Time::FrameCount() - 3;
        Strings expected;
        for (auto e : c.expected) {
            auto at = e.find('@');
            // The second case starts in frame 4, so base is 4 and "child done@2" is expected as
            // "child done@5" (2 - 1 + 4).
            expected.push_back(e.substr(0, at + 1) + std::to_string(std::stoi(e.substr(at + 1)) - 1 + base));
        }
        EXPECT_EQ(got, expected);
    }
}

TEST_F(Routines, WaitForSecondsZeroWaitsOneFrameAndHalfSecondWaitsThirtyFrames) {
    // The lambda captures nothing and takes its input as a parameter. Parameters are copied into
    // the coroutine frame, while captures stay in the lambda object, which a suspended routine
    // could outlive.
    auto wait = [](float seconds) -> Routine {
        co_await WaitForSeconds{seconds};
        Mark("waited");
    };
    (void)host->StartCoroutine(wait(0.0f));
    Step();
    EXPECT_EQ(Take(), (Strings{"Update@2", "waited@2", "LateUpdate@2"}));

    (void)host->StartCoroutine(wait(0.5f));
    std::uint64_t start = Time::FrameCount();
    // Half a second is 30 steps of about a sixtieth of a second, so after 29 the wait must still
    // be pending.
    Step(29);
    for (auto& s : Take())
        EXPECT_EQ(s.rfind("waited", 0), std::string::npos) << s;
    Step();
    auto trace = Take();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "waited@" + std::to_string(start + 30)), trace.end());
}

TEST_F(Routines, ScaledWaitsFollowTimeScaleAndRealtimeWaitsIgnoreIt) {
    bool scaledDone = false, realDone = false;
    auto scaled = [](bool* done) -> Routine {
        co_await WaitForSeconds{1.0f};
        *done = true;
    };
    auto real = [](bool* done) -> Routine {
        co_await WaitForSecondsRealtime{1.0f};
        *done = true;
    };
    // At half speed one scaled second takes two real ones: after 1.05 seconds just the realtime
    // wait is over, and after 2.05 both are. The extra 0.05 keeps the checks clear of the exact
    // boundary.
    Time::SetTimeScale(0.5f);
    (void)host->StartCoroutine(scaled(&scaledDone));
    (void)host->StartCoroutine(real(&realDone));
    RunFor(1.05);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    RunFor(1.0);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Routines, WaitUntilThatAlreadyHoldsCostsNoFrame) {
    int counter = 0;
    auto r = [](int* c) -> Routine {
        // Already true, so the routine passes without suspending and the next mark is written
        // before StartCoroutine returns.
        co_await WaitUntil{[] { return true; }};
        Mark("no wait");
        co_await WaitUntil{[c] { return *c >= 2; }};
        Mark("counted");
        // The counter is 2 when this line is reached, so the condition holds and the routine
        // suspends again until the counter is 3.
        co_await WaitWhile{[c] { return *c < 3; }};
        Mark("while done");
    };
    (void)host->StartCoroutine(r(&counter));
    EXPECT_EQ(Take(), (Strings{"no wait@1"}));
    counter = 2;
    Step();
    EXPECT_EQ(Take(), (Strings{"Update@2", "counted@2", "LateUpdate@2"}));
    counter = 3;
    Step();
    EXPECT_EQ(Take(), (Strings{"Update@3", "while done@3", "LateUpdate@3"}));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    // Starts its routine from its first Update, so the end of that same frame is still ahead when
    // the wait begins.
    struct Starter : Behaviour {
        void Update() override {
            if (started) return;
            started = true;
            (void)StartCoroutine(Body());
        }
        static Routine Body() {
            Mark("started");
            co_await WaitForEndOfFrame{};
            Mark("end of frame");
            co_await WaitForFixedUpdate{};
            Mark("fixed");
        }
        bool started = false;
    };
    GameObject::Create("starter")->AddComponent<Starter>();
    Step();
    Strings got = Take();
    // Both hook marks come from the fixture's host; the starter marks nothing but its routine's
    // progress.
    EXPECT_EQ(got, (Strings{"Update@2", "started@2", "LateUpdate@2", "end of frame@2"}));
    Step();
    // The fixed step comes ahead of Update within a frame, so its mark leads the list.
    EXPECT_EQ(Take(), (Strings{"fixed@3", "Update@3", "LateUpdate@3"}));
}

TEST_F(Routines, StartedDuringUpdateFirstResumesNextFrame) {
    struct Starter : Behaviour {
        void Update() override {
            if (started) return;
            started = true;
            (void)StartCoroutine(Frames(1));
        }
        bool started = false;
    };
    GameObject::Create("starter")->AddComponent<Starter>();
    Step();
    // The routine begins before this frame's resume point after Update, yet must not be picked up
    // there: tick appears in frame 3, not as tick@2.
    EXPECT_EQ(Take(), (Strings{"Update@2", "begin@2", "LateUpdate@2"}));
    Step();
    EXPECT_EQ(Take(), (Strings{"Update@3", "tick@3", "LateUpdate@3"}));
}

TEST_F(Routines, ExceptionsReachTheLogAndChildErrorsReachTheParent) {
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    // Takes a factory so that the child is created and awaited inside the try block, where its
    // exception can be caught.
    auto catching = [](auto makeChild) -> Routine {
        try {
            co_await makeChild();
        } catch (const std::exception& e) {
            Mark(std::string("caught ") + e.what());
        }
    };
    (void)host->StartCoroutine(failing());
    (void)host->StartCoroutine(catching(failing));
    Step();
    Step();
    EXPECT_TRUE(log.Contains("routine failed"));
    // Both failing routines throw in frame 2, but the one awaited by catching is handled there,
    // which leaves a single logged exception.
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    auto trace = Take();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "caught routine failed@2"), trace.end());
}

TEST_F(Routines, DeactivatingHostStopsRoutinesButDisablingDoesNot) {
    int ticks = 0;
    auto counter = [](int* t) -> Routine {
        // Never ends by itself, so a count that stands still means the routine was stopped.
        for (;;) {
            co_await NextFrame{};
            ++*t;
        }
    };
    (void)host->StartCoroutine(counter(&ticks));
    // Disabling the component leaves its routines running: the next two steps still count two
    // ticks.
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(ticks, 2);
    host->SetEnabled(true);
    // Deactivating the object ends the routine for good; making it active again below does not
    // revive it, so ticks stays at 2.
    host->GetGameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(ticks, 2);
    host->GetGameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(ticks, 2);
    // A non-zero id shows that the reactivated host accepts new routines.
    EXPECT_FALSE(host->StartCoroutine(counter(&ticks)).id == 0);
}

TEST_F(Routines, StopFromInsideItselfAndDestroyingHostMidRoutineAreSafe) {
    struct SelfStopper : Behaviour {
        Coroutine handle;
        static Routine Body(SelfStopper* self) {
            // This wait must come first: handle is assigned from StartCoroutine's return value, so
            // it is not yet set while the first step runs.
            co_await NextFrame{};
            Mark("stopping");
            self->StopCoroutine(self->handle);
            Mark("after stop");  // the frame dies only after this step returns
            co_await NextFrame{};
            Mark("never");
        }
    };
    auto* stopper = GameObject::Create("stopper")->AddComponent<SelfStopper>();
    stopper->handle = stopper->StartCoroutine(SelfStopper::Body(stopper));
    Step(3);
    Strings trace = Take();
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](auto& s) { return s.rfind("never", 0) == 0; }), 0);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "after stop@2"), trace.end());

    auto killer = [](GameObject* victim) -> Routine {
        co_await NextFrame{};
        // Destroys the object hosting this very routine. The running step still has to reach its
        // last mark, but victim must not be used after this call.
        Object::DestroyImmediate(victim);
        Mark("after destroy");
    };
    auto* victim = GameObject::Create("victim");
    (void)victim->AddComponent<Host>()->StartCoroutine(killer(victim));
    Step(2);
    trace = Take();
    EXPECT_NE(
        std::find_if(trace.begin(), trace.end(), [](auto& s) { return s.rfind("after destroy", 0) == 0; }),
        trace.end());
}

TEST_F(Routines, AwaitsPolledOperationsLikeSceneLoads) {
    SceneManager::RegisterScene("next", [](Scene&) { GameObject::Create("in next"); });
    auto loader = []() -> Routine {
        // Moves the host out of the current scene, so the routine's owner does not depend on which
        // scenes are loaded.
        Object::DontDestroyOnLoad(GameObject::Find("host"));
        co_await SceneManager::LoadSceneAsync("next", LoadSceneMode::Additive);
        // Looks the object up right after the wait, so "loaded@2" proves that the scene was built
        // before the routine resumed, and both within one step.
        Mark(GameObject::Find("in next") ? "loaded" : "missing");
    };
    (void)host->StartCoroutine(loader());
    Step();
    auto trace = Take();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "loaded@2"), trace.end());
}

TEST_F(Routines, NonComponentHostSteppedByTheLoop) {
    // Owned by the test and attached to no object, yet the application's Step has to advance its
    // routines.
    auto host2 = std::make_unique<RoutineHost>();
    (void)host2->Start(Frames(1));
    // Frames(1) holds one wait, so it counts as running now and is gone after a single step.
    EXPECT_EQ(host2->Count(), 1u);
    Step();
    EXPECT_EQ(host2->Count(), 0u);
    (void)host2->Start(Frames(5));
    host2.reset();  // destroying the host stops its routines
    // No expectation follows; the step is here so that a loop still holding the destroyed host
    // would touch it.
    Step();
}

TEST_F(Routines, QueuedDestroyStopsTheSubtreesRoutinesAtOnce) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->GetTransform());
    auto* childHost = child->AddComponent<Host>();
    (void)childHost->StartCoroutine(Frames(10));
    auto* own = parent->AddComponent<Host>();
    (void)own->StartCoroutine(Frames(10));
    Step();
    // Throws away the first ticks, so any tick found later was made after the Destroy.
    Take();
    Object::Destroy(parent);
    // Checked before the next step: the destroy is queued for the parent, yet the child's
    // component is already left out of lookups.
    EXPECT_EQ(childHost->GetComponent<Host>(), nullptr);
    Step();
    Strings trace = Take();
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](auto& s) { return s.rfind("tick", 0) == 0; }), 0);

    // A behaviour destroyed on its own stops its routines too.
    auto* lone = GameObject::Create("lone")->AddComponent<Host>();
    (void)lone->StartCoroutine(Frames(10));
    Step();
    Take();
    Object::Destroy(lone);
    Step();
    trace = Take();
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](auto& s) { return s.rfind("tick", 0) == 0; }), 0);
}

TEST_F(Routines, ParentStoppedDuringItsChildsFirstStepDoesNotGoOn) {
    struct Stopper : Behaviour {
        // Stops the parent that is awaiting it and then finishes without suspending, so control
        // returns to the parent's await within the same step. The parent must be seen as stopped
        // there, or it would run on and mark "parent went on".
        static Routine Child(Stopper* self) {
            Mark("child stops all");
            self->StopAllCoroutines();
            co_return;  // finishes within its first step
        }
        static Routine Parent(Stopper* self) {
            co_await NextFrame{};
            co_await Child(self);
            Mark("parent went on");
        }
    };
    auto* stopper = GameObject::Create("stopper")->AddComponent<Stopper>();
    (void)stopper->StartCoroutine(Stopper::Parent(stopper));
    Step(3);
    Strings trace = Take();
    // The text "Update@" also occurs in "LateUpdate@", so this one search removes both kinds of
    // host mark.
    std::erase_if(trace, [](const std::string& s) { return s.find("Update@") != std::string::npos; });
    EXPECT_EQ(trace, (Strings{"child stops all@2"}));
    // Stopping the routines leaves the component itself in place.
    EXPECT_EQ(stopper->GetComponent<Stopper>(), stopper);
}
