/*
 * Gives UI tests a headless world, objects placed by screen position, and handlers that write the
 * pointer events they receive into one shared journal. A test builds an event system, a canvas and
 * targets through the fixture, plays input over some frames, then takes the journal and compares
 * the order of its entries. The journal and the engine's screen, sorting layer, text measure and
 * input state outlive a test, so set-up resets them. Placing a rect reads its parent's current
 * position, so a canvas has to be settled before children are added.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "HeadlessApp.h"
#include "Input/Input.h"
#include "UI/Canvas.h"
#include "UI/EventInterfaces.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/PointerEventData.h"
#include "UI/RectTransformUtility.h"
#include "UI/SortingLayer.h"
#include "UI/TextGenerator.h"

namespace UITest {

// Every pointer event a Probe receives, as "<object>.<event>", in one journal.
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so probes and tests
    // in different translation units share this list.
    static std::vector<std::string> journal;
    return journal;
}

inline std::vector<std::string> Take() {
    return std::exchange(Journal(), {});
}

class Probe : public Engine::Copyable<Probe, Engine::Behaviour>,
              public Engine::IPointerEnterHandler,
              public Engine::IPointerExitHandler,
              public Engine::IPointerDownHandler,
              public Engine::IPointerUpHandler,
              public Engine::IPointerClickHandler {
public:
    void OnPointerEnter(Engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(Engine::PointerEventData& e) override { Note(e.dragging ? "up(dragging)" : "up"); }
    void OnPointerClick(Engine::PointerEventData& e) override {
        Note("click");
        lastClickCount = e.clickCount;
    }
    int lastClickCount = 0;

protected:
    // The name is read when the event arrives, so two probes in one test need different names to
    // be told apart.
    void Note(const char* what) { Journal().push_back(GetGameObject()->Name() + "." + what); }
};

class DragProbe : public Engine::Copyable<DragProbe, Engine::Behaviour>,
                  public Engine::IInitializePotentialDragHandler,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler,
                  public Engine::IDropHandler {
public:
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override {
        Note("potential");
        // The event's own setting stands unless useThreshold was cleared before this call; it is
        // never set back to true here.
        if (!useThreshold) e.useDragThreshold = false;
    }
    void OnBeginDrag(Engine::PointerEventData& e) override {
        Note("begin");
        // How far the pointer was from the press point when the drag began: pressed at (10, 10)
        // and begun at (25, 10) gives (15, 0).
        beginDelta = e.position - e.pressPosition;
    }
    void OnDrag(Engine::PointerEventData& e) override {
        Note("drag");
        dragging = e.dragging;
        lastDelta = e.delta;
    }
    void OnEndDrag(Engine::PointerEventData&) override { Note("end"); }
    void OnDrop(Engine::PointerEventData&) override { Note("drop"); }

    bool useThreshold = true;
    bool dragging = false;
    Engine::Vector2 beginDelta{};
    Engine::Vector2 lastDelta{};

private:
    void Note(const char* what) { Journal().push_back(GetGameObject()->Name() + "." + what); }
};

class Fixture : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Engine::Screen::Reset();
        Engine::SortingLayer::Reset();
        Engine::TextGenerator::SetMeasure({});
        Engine::Input::Reset();
        // Cleared only here and not in TearDown, so entries noted while the previous world went
        // away cannot open this test's journal.
        Journal().clear();
    }
    void TearDown() override {
        HeadlessApp::TearDown();
        Engine::Screen::Reset();
        Engine::SortingLayer::Reset();
        Engine::TextGenerator::SetMeasure({});
        Engine::Input::Reset();
    }

    // A fresh world for the next case of a table.
    void Restart() {
        // Pointers from before this call belong to the old world; each case has to build its event
        // system, canvas and targets again.
        TearDown();
        SetUp();
    }

    static Engine::EventSystem* MakeEventSystem() {
        return Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    // An overlay canvas covering the screen at scale 1.
    static Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* go = Engine::GameObject::CreateUI(name);
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    // A child placed by its screen-space centre and size (for a canvas at scale 1).
    // Its canvas must have been placed (a frame ran, or Settle()).
    static Engine::GameObject* MakeRect(Engine::Transform* parent, const std::string& name,
                                        Engine::Vector2 center, Engine::Vector2 size) {
        auto* go = Engine::GameObject::CreateUI(name, parent);
        auto* rt = go->GetTransform()->AsRect();
        // With both anchors on the parent's lower left corner, the size delta is the full size and
        // the anchored position counts from that corner.
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({0.0f, 0.0f});
        Engine::Canvas* canvas = Engine::Canvas::FindCanvasFor(parent->GetGameObject());
        Engine::RectTransform* parentRect = parent->AsRect();
        Engine::Vector2 local;
        (void)Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parentRect, center, canvas ? canvas->EventCamera() : nullptr, local);
        // The converted point counts from the parent's pivot, and so does its rect's corner; the
        // difference counts from the corner. For an 800 by 600 parent filling the screen with its
        // pivot in the middle, (100, 50) converts to (-300, -250), the corner is (-400, -300), and
        // the result is (100, 50) again.
        rt->SetAnchoredPosition(local - parentRect->GetRect().position());
        rt->SetSizeDelta(size);
        return go;
    }
    // A raycast-target image with a Probe.
    static Engine::GameObject* MakeTarget(Engine::Transform* parent, const std::string& name,
                                          Engine::Vector2 center, Engine::Vector2 size = {100.0f, 100.0f}) {
        auto* go = MakeRect(parent, name, center, size);
        go->AddComponent<Engine::Image>();
        go->AddComponent<Probe>();
        return go;
    }
    // Canvas placement happens at the canvas update; tests that read positions before a frame
    // ran call this.
    static void Settle() { Engine::Canvas::ForceUpdateCanvases(); }
};

}  // namespace UITest
