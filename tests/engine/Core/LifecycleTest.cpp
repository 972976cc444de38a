/*
 * Pins down the order in which components receive their hooks, from Awake to OnDestroy, by
 * comparing a shared journal with exact lists of entries. Adding or activating a component runs
 * its first hooks inside that call, while Start, the updates and deferred destruction happen in
 * Step, so the tests empty the journal between the two. Later tests check that template builds
 * hold hooks back, that copies remap their refs, and that refs to destroyed objects read null.
 */
#include <gtest/gtest.h>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "Recorder.h"

using namespace Engine;
using CoreTest::Journal;
using CoreTest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class Lifecycle : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Journal().clear();
    }
    // Emptying while reading keeps hooks from one phase out of the next comparison; a bare call is
    // used to discard setup entries.
    static Strings Take() { return std::exchange(Journal(), {}); }
};

}  // namespace

TEST_F(Lifecycle, AddComponentAwakensAtOnceAndStartsBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Strings{"a.Awake", "a.OnEnable"}));
    Step();
    // Start is left to the first frame, so code that adds a component can still set its fields
    // after Awake and before Start.
    EXPECT_EQ(Take(), (Strings{"a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Strings{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivation) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButNeitherEnablesNorStarts) {
    auto* go = GameObject::Create("a");
    // Disabling has to happen before the first activation; on an active object AddComponent would
    // already have run OnEnable.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Strings{"a.Awake"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Strings{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ActivationRunsParentsBeforeChildrenBothWays) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->GetTransform());
    auto* grandchild = GameObject::Create("grandchild", child->GetTransform());
    auto* sibling = GameObject::Create("sibling", root->GetTransform());
    root->SetActive(false);
    // Components are added in an order unlike the tree's, so the expected lists can only come from
    // walking the tree.
    for (auto* go : {grandchild, sibling, child, root})
        go->AddComponent<Recorder>();
    root->SetActive(true);
    EXPECT_EQ(Take(),
              (Strings{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "grandchild.Awake",
                       "grandchild.OnEnable", "sibling.Awake", "sibling.OnEnable"}));
    // Deactivation also goes from parent to child, not in reverse.
    root->SetActive(false);
    EXPECT_EQ(Take(),
              (Strings{"root.OnDisable", "child.OnDisable", "grandchild.OnDisable", "sibling.OnDisable"}));
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    // The child's own flag is untouched; only the state it inherits from root has changed.
    EXPECT_TRUE(grandchild->ActiveSelf());
}

TEST_F(Lifecycle, ChildInactiveSelfStaysQuietWhenParentActivates) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->GetTransform());
    child->SetActive(false);
    root->SetActive(false);
    child->AddComponent<Recorder>();
    root->SetActive(true);
    // The child's own flag is still off, so even Awake has not run.
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(Lifecycle, UpdatesRunInCreationOrderAndNewcomersJoinNextFrame) {
    struct Spawner : Behaviour {
        void Update() override {
            Journal().push_back("spawner.Update");
            if (!spawned) {
                spawned = true;
                // Made in the middle of the update pass: late gets Awake and OnEnable right here,
                // inside this Update.
                GameObject::Create("late")->AddComponent<Recorder>();
            }
        }
        bool spawned = false;
    };
    GameObject::Create("first")->AddComponent<Recorder>();
    GameObject::Create("spawner")->AddComponent<Spawner>();
    GameObject::Create("last")->AddComponent<Recorder>();
    Take();
    Step();
    // late is missing from both the update and late update passes, since it joined after this
    // frame had begun.
    EXPECT_EQ(Take(), (Strings{"first.Start", "last.Start", "first.Update", "spawner.Update", "late.Awake",
                               "late.OnEnable", "last.Update", "first.LateUpdate", "last.LateUpdate"}));
    Step();
    // Start runs ahead of all updates in the frame, so late.Start comes first although late
    // updates last.
    EXPECT_EQ(Take(), (Strings{"late.Start", "first.Update", "spawner.Update", "last.Update", "late.Update",
                               "first.LateUpdate", "last.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameAndRefsGoNull) {
    auto* a = GameObject::Create("a");
    auto* child = GameObject::Create("child", a->GetTransform());
    a->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    auto* b = GameObject::Create("b");
    struct Killer : Behaviour {
        ObjectRef<GameObject> victim;
        bool armed = false;
        void Update() override {
            // Stays idle for the first frame, so the journal of the second holds the destruction
            // and no Start entries.
            if (!armed) return;
            armed = false;
            Object::Destroy(victim.Get());
            // Destroy only marks the object, so the ref still reads as alive within the same
            // Update.
            Journal().push_back(victim ? "victim alive" : "victim gone");
        }
    };
    auto* killer = b->AddComponent<Killer>();
    killer->victim = a;
    ObjectRef<GameObject> refA(a);
    ObjectRef<GameObject> refChild(child);
    Step();
    // Drops the entries of the frame in which everything started.
    Take();
    killer->armed = true;
    Step();
    Strings journal = Take();
    // a updated before the killer ran; after Destroy it gets no LateUpdate; teardown at frame end.
    EXPECT_EQ(journal, (Strings{"a.Update", "child.Update", "victim alive", "a.OnDisable", "child.OnDisable",
                                "a.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refChild);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsScaledTime) {
    auto* a = GameObject::Create("a");
    ObjectRef<GameObject> ref(a);
    Object::Destroy(a, 0.5f);
    RunFor(0.49);
    EXPECT_TRUE(ref);
    // 0.49 + 0.02 = 0.51 s, just past the delay of 0.5 s.
    RunFor(0.02);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyImmediateOfComponentAndTransformRefusal) {
    auto* a = GameObject::Create("a");
    auto* r = a->AddComponent<Recorder>();
    ObjectRef<Recorder> ref(r);
    Take();
    Object::DestroyImmediate(r);
    // Both hooks run before DestroyImmediate returns, OnDisable first; no Step is needed.
    EXPECT_EQ(Take(), (Strings{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    Object::DestroyImmediate(a->GetTransform());
    EXPECT_TRUE(log.Contains("Can't destroy Transform component"));
    EXPECT_NE(a->GetTransform(), nullptr);
}

TEST_F(Lifecycle, ExceptionInOneUpdateIsLoggedAndFrameGoesOn) {
    // The recorder writes its entry before it throws, so a.Update still appears below.
    GameObject::Create("a")->AddComponent<Recorder>()->throwInUpdate = true;
    GameObject::Create("b")->AddComponent<Recorder>();
    Take();
    Step();
    // The failing component is not switched off: a still gets its LateUpdate in the same frame.
    EXPECT_EQ(Take(),
              (Strings{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_TRUE(log.Contains("boom in a"));
    EXPECT_EQ(log.Count(LogType::Exception), 1);
}

TEST_F(Lifecycle, PauseReachesActiveBehavioursOnly) {
    GameObject::Create("a")->AddComponent<Recorder>();
    auto* b = GameObject::Create("b");
    b->AddComponent<Recorder>();
    b->SetActive(false);
    Take();
    Application::SetPaused(true);
    // Setting the state it already has must send nothing, hence one Pause entry and not two.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(Take(), (Strings{"a.Pause", "a.Resume"}));
}

namespace {

struct Panel : Copyable<Panel, Behaviour> {
    ObjectRef<GameObject> title;    // inside the panel
    ObjectRef<GameObject> outside;  // elsewhere
    int value = 0;
    std::string seenInAwake;
    // Keeps what Awake saw: "none" would mean that the hook ran before the builder had set title.
    void Awake() override { seenInAwake = title ? title->Name() : "none"; }
    // Every ref is offered to the map; one whose object is not part of the copied tree is left as
    // it was.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(title);
        map.Remap(outside);
    }
};

}  // namespace

TEST_F(Lifecycle, TemplateHooksWaitUntilTreeIsBuiltAndPlaced) {
    auto* canvas = GameObject::Create("canvas");
    Templates::Register("ui/panel", [](GameObject& root) {
        auto* title = GameObject::Create("Title", root.GetTransform());
        // Only y is set, so the x position checked later comes entirely from the parents.
        title->GetTransform()->SetLocalPosition({0, 10, 0});
        auto* panel = root.AddComponent<Panel>();
        panel->title = title;
        panel->value = 7;
        root.AddComponent<Recorder>();
        Journal().push_back("built");
    });
    canvas->GetTransform()->SetLocalPosition({100, 0, 0});
    auto* go = Instantiate("ui/panel", canvas->GetTransform());
    ASSERT_NE(go, nullptr);
    // The name is taken from the last part of the template path, with "(Clone)" added.
    EXPECT_EQ(go->Name(), "panel(Clone)");
    EXPECT_EQ(Take(), (Strings{"built", "panel(Clone).Awake", "panel(Clone).OnEnable"}));
    EXPECT_EQ(go->GetComponent<Panel>()->seenInAwake, "Title");
    EXPECT_EQ(go->GetTransform()->Parent(), canvas->GetTransform());
    // 100 from canvas, plus 0 for the panel and 0 for Title: the new root sits under its parent
    // without an offset.
    EXPECT_EQ(go->GetTransform()->Find("Title")->Position().x, 100.0f);
    EXPECT_EQ(Instantiate("ui/missing"), nullptr);
}

TEST_F(Lifecycle, CopyOfLiveObjectRemapsInsideRefsAndKeepsOutsideOnes) {
    auto* other = GameObject::Create("other");
    auto* original = GameObject::Create("panel");
    auto* title = GameObject::Create("Title", original->GetTransform());
    auto* panel = original->AddComponent<Panel>();
    panel->title = title;
    panel->outside = other;
    panel->value = 42;
    // An inactive child must be copied too, and with its own flag still off.
    title->SetActive(false);

    auto* copy = Instantiate(original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->Name(), "panel(Clone)");
    auto* copied = copy->GetComponent<Panel>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 42);
    // Find has to return the copied title although it is inactive.
    EXPECT_EQ(copied->title.Get(), copy->GetTransform()->Find("Title")->GetGameObject());
    EXPECT_NE(copied->title.Get(), title);
    EXPECT_EQ(copied->outside.Get(), other);
    EXPECT_FALSE(copied->title->ActiveSelf());
    // Remapping must write to the copy alone and leave the original's refs untouched.
    EXPECT_EQ(panel->title.Get(), title);
}

TEST_F(Lifecycle, ObjectRefToInterfaceAndStaleSlotReuse) {
    // Not derived from Object, so the ref has to follow the lifetime of the object behind the
    // interface.
    struct IThing {
        virtual ~IThing() = default;
        virtual int Id() const = 0;
    };
    struct Thing : Behaviour, IThing {
        int Id() const override { return 5; }
    };
    auto* go = GameObject::Create("t");
    // The interface is a second base of Thing, so this pointer may differ in address from the
    // Behaviour it belongs to.
    ObjectRef<IThing> ref(static_cast<IThing*>(go->AddComponent<Thing>()));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Id(), 5);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);
    // The freed slot is reused by a new object; the old ref must still read null.
    GameObject::Create("new")->AddComponent<Thing>();
    EXPECT_FALSE(ref);
}
