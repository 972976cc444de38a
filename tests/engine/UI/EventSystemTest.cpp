/*
 * Checks how pointer input becomes events: which object a ray hits first, and which handlers then
 * hear enter, down, up, click, drag, drop and selection, in which order. The probe components
 * write "name.event" entries to a shared journal, and Take() returns the entries and empties it. A
 * typical test builds a scene, describes a gesture to an InputSimulator, calls Run() and compares
 * the journal with an exact list. The later tests let handlers destroy or switch off objects, or
 * the event system itself, in the middle of a dispatch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Core/GameObject.h"
#include "UI/Camera.h"
#include "UI/CanvasGroup.h"
#include "UI/ExecuteEvents.h"
#include "UI/Mask.h"
#include "UI/RectMask2D.h"
#include "UITest.h"

using namespace Engine;
using UITest::Probe;
using UITest::Take;
using Strings = std::vector<std::string>;

namespace {

class EventSystemTest : public UITest::Fixture {};

constexpr Vector2 POINT{500.0f, 300.0f};

// Relies on RaycastAll() putting the topmost hit first. An EventSystem must be current, since the
// pointer is used without a check; a ray that hits nothing gives "none".
std::string TopAt(Vector2 point) {
    std::vector<RaycastResult> hits;
    EventSystem::Current()->RaycastAll(point, hits);
    return hits.empty() ? std::string("none") : hits.front().gameObject->Name();
}

}  // namespace

// Most rows put two targets on the same point and arrange them so that the simpler rule, later in
// the hierarchy wins, would give the other answer. Each row thus shows that one particular rule
// has the last word.
TEST_F(EventSystemTest, RaycastPicksTheTopmostTargetAndSkipsNonBlockingOnes) {
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* top;
    };
    const Case cases[] = {
        {"later sibling draws on top",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "first", POINT);
             MakeTarget(c->GetTransform(), "second", POINT);
         },
         "second"},
        {"higher canvas sorting order wins over hierarchy order",
         [] {
             // The canvas with order 5 is created first, so hierarchy order alone would favour
             // "onLow".
             auto* high = MakeCanvas("high", 5);
             MakeTarget(high->GetTransform(), "onHigh", POINT);
             auto* low = MakeCanvas("low", 0);
             MakeTarget(low->GetTransform(), "onLow", POINT);
         },
         "onHigh"},
        {"nested canvas with override sorting draws by its own order",
         [] {
             auto* root = MakeCanvas("root");
             auto* nested = MakeRect(root->GetTransform(), "nested", {568, 320}, {1136, 640});
             auto* nc = nested->AddComponent<Canvas>();
             // "later" follows the nested canvas in the hierarchy and would win without the
             // override; order 10 now lifts the nested canvas above its root.
             nc->overrideSorting = true;
             nc->sortingOrder = 10;
             MakeTarget(nested->GetTransform(), "inNested", POINT);
             MakeTarget(root->GetTransform(), "later", POINT);
         },
         "inNested"},
        {"nested canvas without override sorting keeps hierarchy order",
         [] {
             auto* root = MakeCanvas("root");
             auto* nested = MakeRect(root->GetTransform(), "nested", {568, 320}, {1136, 640});
             // Order 10 is set here without overrideSorting, so it has no effect and the later
             // sibling stays on top.
             nested->AddComponent<Canvas>()->sortingOrder = 10;
             MakeTarget(nested->GetTransform(), "inNested", POINT);
             MakeTarget(root->GetTransform(), "later", POINT);
         },
         "later"},
        {"sorting layer above Default wins on a camera canvas",
         [] {
             // Layers rank by their place in this list, so Skill is above Default. The layer
             // counts before the sorting order: the Skill canvas wins with 0 against 50.
             SortingLayer::SetLayers({"Default", "Skill"});
             auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
             cam->GetTransform()->SetPosition({0, 0, -10});
             auto* a = MakeCanvas("skill", 0);
             a->renderMode = RenderMode::ScreenSpaceCamera;
             a->worldCamera = cam;
             a->sortingLayerName = "Skill";
             auto* b = MakeCanvas("default", 50);
             b->renderMode = RenderMode::ScreenSpaceCamera;
             b->worldCamera = cam;
             Settle();
             MakeTarget(a->GetTransform(), "onSkill", POINT);
             MakeTarget(b->GetTransform(), "onDefault", POINT);
         },
         "onSkill"},
        {"overlay canvas is above a camera canvas",
         [] {
             auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
             cam->GetTransform()->SetPosition({0, 0, -10});
             // The orders -100 and 100 point the other way on purpose: the render mode decides
             // before the sorting order does.
             auto* overlay = MakeCanvas("overlay", -100);
             auto* camCanvas = MakeCanvas("camera", 100);
             camCanvas->renderMode = RenderMode::ScreenSpaceCamera;
             camCanvas->worldCamera = cam;
             Settle();
             MakeTarget(overlay->GetTransform(), "onOverlay", POINT);
             MakeTarget(camCanvas->GetTransform(), "onCamera", POINT);
         },
         "onOverlay"},
        {"canvas group without blocksRaycasts lets the ray through",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "under", POINT);
             auto* group = MakeRect(c->GetTransform(), "group", {568, 320}, {1136, 640});
             // "over" would be hit as the later one, but its group lets rays pass, so the earlier
             // sibling below it answers.
             group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             MakeTarget(group->GetTransform(), "over", POINT);
         },
         "under"},
        {"a group ignoring parent groups blocks again",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "under", POINT);
             auto* group = MakeRect(c->GetTransform(), "group", {568, 320}, {1136, 640});
             group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             auto* inner = MakeRect(group->GetTransform(), "inner", {568, 320}, {1136, 640});
             // The setting of the outer group stops at this inner group, which blocks by itself,
             // so "over" can be hit again.
             inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
             MakeTarget(inner->GetTransform(), "over", POINT);
         },
         "over"},
        {"non-interactable group still blocks",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "under", POINT);
             auto* group = MakeRect(c->GetTransform(), "group", {568, 320}, {1136, 640});
             // A group that is not interactable still stops the ray, so a disabled panel does not
             // pass presses on to what lies beneath it.
             group->AddComponent<CanvasGroup>()->interactable = false;
             MakeTarget(group->GetTransform(), "over", POINT);
         },
         "over"},
        {"inactive object is not hit",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "under", POINT);
             MakeTarget(c->GetTransform(), "over", POINT)->SetActive(false);
         },
         "under"},
        {"disabled graphic and raycastTarget off are not hit",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "under", POINT);
             // Two separate ways to take a graphic out of raycasts: the component is disabled
             // here, and on the next object it stays enabled but is no raycast target.
             MakeTarget(c->GetTransform(), "disabled", POINT)->GetComponent<Image>()->SetEnabled(false);
             MakeTarget(c->GetTransform(), "noTarget", POINT)->GetComponent<Image>()->raycastTarget = false;
         },
         "under"},
        {"disabled canvas hides its whole tree",
         [] {
             auto* under = MakeCanvas("under");
             MakeTarget(under->GetTransform(), "onUnder", POINT);
             auto* over = MakeCanvas("over", 3);
             MakeTarget(over->GetTransform(), "onOver", POINT);
             // With order 3 this canvas would win; disabling the Canvas component alone removes
             // its target, although the target's own Image stays enabled.
             over->SetEnabled(false);
         },
         "onUnder"},
        {"mask clips children outside its rectangle",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "under", POINT);
             // The mask covers 75 to 125 in both directions while its child sits at (500, 300).
             // The child is outside the mask and must not be hit, even though it comes last in the
             // hierarchy.
             auto* masked = MakeRect(c->GetTransform(), "mask", {100, 100}, {50, 50});
             masked->AddComponent<Image>();
             masked->AddComponent<Mask>();
             MakeTarget(masked->GetTransform(), "clipped", POINT);
         },
         "under"},
        {"rect mask clips children outside its rectangle",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "under", POINT);
             auto* masked = MakeRect(c->GetTransform(), "mask", {100, 100}, {50, 50});
             masked->AddComponent<RectMask2D>();
             MakeTarget(masked->GetTransform(), "clipped", POINT);
         },
         "under"},
        {"mask covering the point lets children be hit",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "under", POINT);
             // Here the mask spans 475 to 525 by 275 to 325 and so contains the tested point. It
             // shows that the mask clips by area and does not block its children altogether.
             auto* masked = MakeRect(c->GetTransform(), "mask", POINT, {50, 50});
             masked->AddComponent<RectMask2D>();
             MakeTarget(masked->GetTransform(), "inside", POINT);
         },
         "inside"},
        {"a point outside every rectangle hits nothing",
         [] {
             auto* c = MakeCanvas("c");
             MakeTarget(c->GetTransform(), "elsewhere", {100, 100}, {20, 20});
         },
         "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeEventSystem();
        c.build();
        // The scene has to settle after it is built and before the ray is cast, so that the hit
        // test sees the final layout.
        Settle();
        EXPECT_EQ(TopAt(POINT), c.top);
    }
}

// Up goes to the object that was pressed, even when the finger is lifted over another one; a click
// follows just when both are the same. What happens in between does not matter: leaving the object
// and coming back still ends in a click.
TEST_F(EventSystemTest, ClickComesOnlyWhenReleasedOverThePressedObject) {
    struct Case {
        const char* name;
        std::function<void(InputSimulator&)> play;
        Strings journal;
    };
    // The object at a is 200x100 and spans 100 to 300 across, and the third point lies clear of
    // both objects. The rows capture these points by reference, which holds because they run
    // within this test.
    const Vector2 a{200, 300}, b{600, 300}, empty{1000, 600};
    const Case cases[] = {
        {"tap", [&](InputSimulator& s) { s.Tap(a); }, {"a.enter", "a.down", "a.up", "a.click", "a.exit"}},
        {"released over another object",
         [&](InputSimulator& s) {
             int f = s.Press(a);
             s.MoveTo(f, b);
             s.Release(f);
         },
         {"a.enter", "a.down", "a.exit", "b.enter", "a.up", "b.exit"}},
        {"slides off and back before release",
         [&](InputSimulator& s) {
             int f = s.Press(a);
             s.MoveTo(f, empty);
             s.MoveTo(f, a);
             s.Release(f);
         },
         {"a.enter", "a.down", "a.exit", "a.enter", "a.up", "a.click", "a.exit"}},
        {"press on a label bubbles to the handler above it",
         [&](InputSimulator& s) {
             // The point (230, 300) lies on the label, which covers 210 to 250. The label has an
             // Image but no handler, so the events climb to its parent, whereas a tap at (200,
             // 300) misses the label and hits the parent directly.
             s.Tap(a + Vector2{30, 0});
         },
         {"a.enter", "a.down", "a.up", "a.click", "a.exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeEventSystem();
        auto* canvas = MakeCanvas("c");
        auto* ga = MakeTarget(canvas->GetTransform(), "a", a, {200, 100});
        auto* label = MakeRect(ga->GetTransform(), "label", a + Vector2{30, 0}, {40, 40});
        label->AddComponent<Image>();
        MakeTarget(canvas->GetTransform(), "b", b);
        InputSimulator sim;
        c.play(sim);
        sim.Run();
        Step();
        EXPECT_EQ(Take(), c.journal);
    }
}

// The limit is inclusive: 9 pixels stay a click and 10 start a drag. With useThreshold off, a
// single pixel is enough.
TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndCancelsTheClick) {
    struct Case {
        const char* name;
        float distance;
        bool useThreshold;
        bool drags;
    };
    const Case cases[] = {
        {"below the threshold", 9.0f, true, false},
        {"at the threshold", 10.0f, true, true},
        {"threshold off: first move drags", 1.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeEventSystem();
        auto* canvas = MakeCanvas("c");
        auto* list = MakeRect(canvas->GetTransform(), "list", {568, 320}, {600, 400});
        list->AddComponent<Image>();
        // The list handles drags and the item on top of it handles presses. One gesture thus has
        // two receivers, as in a scrolling list of buttons.
        auto* drag = list->AddComponent<UITest::DragProbe>();
        drag->useThreshold = c.useThreshold;
        MakeTarget(list->GetTransform(), "item", {568, 320});
        InputSimulator sim;
        int f = sim.Press({568, 320});
        sim.MoveTo(f, {568 + c.distance, 320});
        sim.Release(f);
        sim.Run();
        // When the drag begins, the item is released early, marked as dragging, and gets no click.
        // The release happens inside the list, so the list also receives the drop, and that comes
        // before the end of the drag.
        Strings expected =
            c.drags
                ? Strings{"item.enter", "item.down", "list.potential", "list.begin", "item.up(dragging)",
                          "list.drag",  "list.drop", "list.end",       "item.exit"}
                : Strings{"item.enter", "item.down", "list.potential", "item.up", "item.click", "item.exit"};
        EXPECT_EQ(Take(), expected);
        if (c.drags) {
            EXPECT_TRUE(drag->dragging);
            // There is one move in the gesture, so the delta at the beginning must equal the whole
            // distance, including the part that was needed to pass the threshold.
            EXPECT_FLOAT_EQ(drag->beginDelta.x, c.distance);
        }
    }
}

// The drop goes to the slot under the finger and comes before the card's end event, so a card can
// still learn in its end handler what the drop did. Neither object has a plain Probe, which is why
// the journal holds no enter, down or up entries.
TEST_F(EventSystemTest, DropGoesToTheObjectUnderTheReleasedDrag) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("c");
    auto* card = MakeRect(canvas->GetTransform(), "card", {200, 300}, {100, 100});
    card->AddComponent<Image>();
    card->AddComponent<UITest::DragProbe>();
    auto* slot = MakeRect(canvas->GetTransform(), "slot", {600, 300}, {100, 100});
    slot->AddComponent<Image>();
    slot->AddComponent<UITest::DragProbe>();
    InputSimulator sim;
    // The drag is asked to take 4 moves, and the journal must show four card.drag entries, the
    // first one directly after card.begin.
    sim.Drag({200, 300}, {600, 300}, 4);
    sim.Run();
    Strings journal = Take();
    Strings expected{"card.potential", "card.begin", "card.drag", "card.drag",
                     "card.drag",      "card.drag",  "slot.drop", "card.end"};
    EXPECT_EQ(journal, expected);
}

// Two taps in a row raise the count to 2. After a pause of 30 frames the next tap on the same
// object starts again at 1 instead of going on to 3.
TEST_F(EventSystemTest, QuickSecondTapOnTheSameObjectCountsAsDoubleClick) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("c");
    auto* probe = MakeTarget(canvas->GetTransform(), "a", POINT)->GetComponent<Probe>();
    InputSimulator sim;
    sim.Tap(POINT);
    sim.Tap(POINT);
    sim.Run();
    EXPECT_EQ(probe->lastClickCount, 2);
    sim.Wait(30);  // 0.5 s
    sim.Tap(POINT);
    sim.Run();
    EXPECT_EQ(probe->lastClickCount, 1);
}

TEST_F(EventSystemTest, PointerOverAndSelectionFollowThePresses) {
    // Journals selection changes under the object's name. The field has no Probe, so its journal
    // stays free of pointer entries.
    struct Selectee : Copyable<Selectee, Behaviour>, ISelectHandler, IDeselectHandler {
        void OnSelect(BaseEventData&) override {
            UITest::Journal().push_back(GetGameObject()->Name() + ".select");
        }
        void OnDeselect(BaseEventData&) override {
            UITest::Journal().push_back(GetGameObject()->Name() + ".deselect");
        }
    };
    auto* es = MakeEventSystem();
    auto* canvas = MakeCanvas("c");
    auto* field = MakeRect(canvas->GetTransform(), "field", POINT, {100, 100});
    field->AddComponent<Image>();
    field->AddComponent<Selectee>();
    es->SetSelectedGameObject(field);
    // Selecting from code must notify the handler too. Taking the entries here also empties the
    // journal for the comparison at the end.
    EXPECT_EQ(Take(), Strings{"field.select"});

    InputSimulator sim;
    int finger = sim.Press(POINT);
    sim.Run();
    EXPECT_TRUE(es->IsPointerOverGameObject());
    // Both forms are asked: without an argument for any pointer, and with the id that Press()
    // returned for this finger.
    EXPECT_TRUE(es->IsPointerOverGameObject(finger));
    EXPECT_EQ(es->CurrentSelectedGameObject(), field);  // pressing the selected object keeps it
    sim.Release(finger);
    sim.Run();
    EXPECT_FALSE(es->IsPointerOverGameObject());

    // The field covers 450 to 550 by 250 to 350, so this tap lands on empty space and clears the
    // selection. The journal then holds the deselect alone, which proves that pressing the
    // selected field did not select it a second time.
    sim.Tap({50, 50});
    sim.Run();
    EXPECT_EQ(es->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(Take(), Strings{"field.deselect"});
}

TEST_F(EventSystemTest, HandlersThatDestroyObjectsMidEventDoNotBreakTheFrame) {
    // Removes its victim at once, from inside the click handler. The victim may be the handler's
    // own object, so nothing may touch a member after this call.
    struct Destroyer : Copyable<Destroyer, Behaviour>, IPointerClickHandler {
        ObjectRef<GameObject> victim;
        void OnPointerClick(PointerEventData&) override { Object::DestroyImmediate(victim.Get()); }
    };
    MakeEventSystem();
    auto* canvas = MakeCanvas("c");
    auto* target = MakeTarget(canvas->GetTransform(), "self", POINT);
    target->AddComponent<Destroyer>()->victim = target->Ref();
    auto* other = MakeTarget(canvas->GetTransform(), "systemKiller", {100, 100});
    // The second tap removes the event system while it is dispatching. It comes last because no
    // further input can be handled afterwards.
    other->AddComponent<Destroyer>()->victim = EventSystem::Current()->GetGameObject()->Ref();
    InputSimulator sim;
    sim.Tap(POINT);
    sim.Tap({100, 100});
    sim.Run();
    // Two more frames run so that any use of the removed objects in a later update would come to
    // light.
    Step(2);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Strings journal = Take();
    EXPECT_EQ(journal.front(), "self.enter");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "systemKiller.click"), journal.end());
}

// Execute() addresses one object and calls its enabled handlers, while ExecuteHierarchy() climbs
// from the given object and stops at the first one that handles the event, which it returns. No
// event system is created here, since neither call needs one.
TEST_F(EventSystemTest, ExecuteReachesEveryEnabledHandlerAndHierarchyStopsAtTheNearest) {
    struct Throwing : Copyable<Throwing, Behaviour>, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler failed"); }
    };
    auto* parent = GameObject::Create("parent");
    // The parent could handle the click as well. Its absence from the journal shows that climbing
    // ended at the child.
    parent->AddComponent<Probe>();
    auto* child = GameObject::Create("child", parent->GetTransform());
    auto* grandchild = GameObject::Create("grandchild", child->GetTransform());
    child->AddComponent<Probe>();
    // The throwing handler sits between two working ones. The second child.down entry proves that
    // the exception was caught and logged and that the dispatch went on.
    child->AddComponent<Throwing>();
    // This probe is disabled and must be skipped, so three probes give just two entries per event.
    child->AddComponent<Probe>()->SetEnabled(false);
    child->AddComponent<Probe>();

    PointerEventData data;
    EXPECT_TRUE(ExecuteEvents::Execute(child, data, ExecuteEvents::pointerDownHandler));
    EXPECT_EQ(Take(), (Strings{"child.down", "child.down"}));
    EXPECT_TRUE(log.Contains("handler failed"));

    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(grandchild, data, ExecuteEvents::pointerClickHandler), child);
    EXPECT_EQ(Take(), (Strings{"child.click", "child.click"}));
    // A probe takes clicks but no drags, so the search passes the child and the parent and ends
    // with nothing.
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IDragHandler>(grandchild), nullptr);
    // Execute() does not climb: the grandchild has no handler of its own, so the result is false
    // although its parent has one.
    EXPECT_FALSE(ExecuteEvents::Execute(grandchild, data, ExecuteEvents::pointerUpHandler));
}

namespace {

// Runs `action` from inside one kind of pointer handler, then journals like a Probe.
class Saboteur : public Copyable<Saboteur, Probe> {
public:
    std::string when;  // "down" or "click"
    std::function<void()> action;
    void OnPointerDown(PointerEventData& e) override {
        // The base call journals the event first, so the entry exists even when the action then
        // switches off the system. The action comes last, and nothing of this object is used after
        // it.
        Probe::OnPointerDown(e);
        // The check of the action lets a test clear it and keep using the same object as a plain
        // probe.
        if (when == "down" && action) action();
    }
    void OnPointerClick(PointerEventData& e) override {
        Probe::OnPointerClick(e);
        if (when == "click" && action) action();
    }
};

}  // namespace

// Pointer state must outlive the dispatch that switched the event system off, and nothing more
// is dispatched once it is off or gone (the sanitizer build catches a write to freed state).
// Switching off (or destroying) sends exit for what the pointers were over.
TEST_F(EventSystemTest, HandlerThatSwitchesOffOrDestroysTheEventSystemEndsTheDispatch) {
    // Each row names the event that sets off the action, the action itself, the full journal over
    // both taps, and whether the event system still exists at the end.
    struct Case {
        const char* name;
        const char* when;
        std::function<void(EventSystem&, GameObject& target)> act;
        Strings journal;
        bool systemLives;
    };
    const Vector2 a{200, 300};
    // Switching off during down leaves out the up and the click but still sends the exit. When the
    // action runs in the click, up has already been sent and just the exit is left. In the last
    // row the target itself is inactive, so it does not hear the exit either, and the second tap
    // finds nothing to hit.
    const Case cases[] = {
        {"down disables it",
         "down",
         [](EventSystem& es, GameObject&) { es.SetEnabled(false); },
         {"a.enter", "a.down", "a.exit"},
         true},
        {"down deactivates its object",
         "down",
         [](EventSystem& es, GameObject&) { es.GetGameObject()->SetActive(false); },
         {"a.enter", "a.down", "a.exit"},
         true},
        {"click destroys it at once",
         "click",
         [](EventSystem& es, GameObject&) { Object::DestroyImmediate(es.GetGameObject()); },
         {"a.enter", "a.down", "a.up", "a.click", "a.exit"},
         false},
        {"click destroys it at the end of the frame",
         "click",
         [](EventSystem& es, GameObject&) { Object::Destroy(es.GetGameObject()); },
         {"a.enter", "a.down", "a.up", "a.click", "a.exit"},
         false},
        {"down deactivates the object under the pointer",
         "down",
         [](EventSystem&, GameObject& target) { target.SetActive(false); },
         {"a.enter", "a.down"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        EventSystem* es = MakeEventSystem();
        // A reference that can be asked whether its object still exists. The raw pointer es must
        // not be used after the taps, because two of the rows destroy the system.
        ObjectRef<EventSystem> esRef(es);
        auto* canvas = MakeCanvas("c");
        auto* target = MakeRect(canvas->GetTransform(), "a", a, {200, 100});
        target->AddComponent<Image>();
        auto* saboteur = target->AddComponent<Saboteur>();
        saboteur->when = c.when;
        // The action looks up the system anew on every call and does nothing once it is gone. The
        // row's function is copied into the closure, so it does not depend on the loop variable.
        saboteur->action = [esRef, target, act = c.act] {
            if (EventSystem* live = esRef.Get()) act(*live, *target);
        };
        InputSimulator sim;
        sim.Tap(a);
        sim.Tap(a);
        sim.Run();
        // The extra step also carries out a removal that was put off to the end of the frame, so
        // that esRef reads as gone in both destroying rows.
        Step();
        Strings journal = Take();
        // Only the first tap counts: the system is off or gone for the second.
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(static_cast<bool>(esRef), c.systemLives);
        if (EventSystem* live = esRef.Get()) {
            // A system that was switched off must not go on reporting the pointer it had when it
            // stopped.
            EXPECT_FALSE(live->IsPointerOverGameObject());
        }
    }
}

// The first tap is cut off in the middle: the system goes off during down, so the press has no up.
// Had that press or its hover survived the restart, the second tap would lack its enter or show
// extra entries; instead it must run through the full sequence.
TEST_F(EventSystemTest, SwitchedBackOnItStartsFromFreshPointers) {
    const Vector2 a{200, 300};
    EventSystem* es = MakeEventSystem();
    auto* canvas = MakeCanvas("c");
    auto* target = MakeRect(canvas->GetTransform(), "a", a, {200, 100});
    target->AddComponent<Image>();
    auto* saboteur = target->AddComponent<Saboteur>();
    saboteur->when = "down";
    ObjectRef<EventSystem> esRef(es);
    saboteur->action = [esRef] {
        if (EventSystem* live = esRef.Get()) live->SetEnabled(false);
    };
    InputSimulator sim;
    sim.Tap(a);
    sim.Run();
    Step();
    EXPECT_EQ(Take(), (Strings{"a.enter", "a.down", "a.exit"}));
    // Without this the next down would switch the system off again.
    saboteur->action = nullptr;
    // The raw pointer is still good here, because the system was disabled and not destroyed.
    es->SetEnabled(true);
    // A new simulator is used, so nothing of the interrupted gesture carries over from the input
    // side and the journal reflects the event system's own state.
    InputSimulator again;
    again.Tap(a);
    again.Run();
    Step();
    EXPECT_EQ(Take(), (Strings{"a.enter", "a.down", "a.up", "a.click", "a.exit"}));
}
