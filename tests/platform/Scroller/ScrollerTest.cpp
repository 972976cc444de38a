/*
 * Drives a headless Scroller and checks which cells it shows, where it stands and which events it
 * raises. Make puts a Scroller and its Rows data source on one object; a test then sets fields,
 * calls ReloadData so that the scroller pulls count, sizes and views from Rows, and moves it by
 * position, jump, velocity, drag or pointer events. Time passes through Step and RunUntil in
 * frames of 1/8 s, which is what the expected tween positions and velocities are worked out from.
 * With the default ten rows of 100 units in a viewport of 300, positions run from 0 to 700.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "HeadlessApp.h"
#include "Input/Input.h"
#include "Scroller/Scroller.h"
#include "Time/Time.h"
#include "Tween/Tweens.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/ExecuteEvents.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/PointerEventData.h"

using namespace Platform::Scroller;
using Engine::GameObject;
using Engine::Vector2;
using Platform::Tween::Ease;
using Strings = std::vector<std::string>;

namespace {

// Counts refresh calls per view. RefreshAndAGoneDataSource expects exactly 1 after a reload
// followed by one refresh, so a reload must not call RefreshCellView itself.
class RowView : public Engine::Copyable<RowView, CellView> {
public:
    int refreshed = 0;
    void RefreshCellView() override { ++refreshed; }
};

// Rows of one size (or listed sizes); every fifth row uses the "header" template when asked.
class Rows : public Engine::Behaviour, public IScrollerDataSource {
public:
    int count = 10;
    float size = 100.0f;
    // When not empty this replaces size and is indexed without a bounds check, so it needs an
    // entry for each of the count rows.
    std::vector<float> sizes;
    CellView* row = nullptr;
    // Null turns the second template off and leaves one kind of row.
    CellView* header = nullptr;
    int requests = 0;

    int GetNumberOfCells(Scroller&) override { return count; }
    float GetCellViewSize(Scroller&, int dataIndex) override {
        return sizes.empty() ? size : sizes[dataIndex];
    }
    // Called back by the scroller while it fills the viewport. The view comes from the scroller's
    // own GetCellView, which can hand out a parked view made from the same template instead of a
    // new one.
    CellView* GetCellView(Scroller& scroller, int dataIndex, int) override {
        ++requests;
        // Rows 0, 5, 10 and so on take the header template.
        bool isHeader = header && dataIndex % 5 == 0;
        CellView* view = scroller.GetCellView(isHeader ? header : row);
        // The name is set on each request, so a reused view takes the name of its new row.
        // ParkedViewsAreReportedAndReused reads these names in its events.
        if (view) view->GetGameObject()->SetName("row " + std::to_string(dataIndex));
        return view;
    }
};

// Builds the object that views are made from. The identifier is what tells views of different
// templates apart, as the recycling test checks on each visible view.
CellView* MakeTemplate(const std::string& identifier) {
    auto* go = GameObject::CreateUI(identifier + " template");
    auto* view = go->AddComponent<RowView>();
    view->cellIdentifier = identifier;
    // The template stays inactive so that it isn't a visible row itself. The scroller has to
    // activate the views it shows, which the recycling test asserts.
    go->SetActive(false);
    return view;
}

// A 100 × 300 viewport (vertical) or 300 × 100 (horizontal); frames of 1/8 s.
class ScrollerTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // Tweens are shared by the whole process, so they are cleared before and after each test
        // to keep a running jump from reaching the next one.
        Platform::Tween::Tweens::Reset();
        // 0.125 is exact in binary, so positions such as 200 after two frames can be compared with
        // EXPECT_EQ.
        Engine::Application::SetFixedFrameStep(0.125);
    }
    void TearDown() override {
        Platform::Tween::Tweens::Reset();
        HeadlessApp::TearDown();
    }

    // Returns a scroller that has its data source but no cells yet; the caller sets spacing, sizes
    // and the like, then calls ReloadData. The viewport is 300 long on the scrolling axis in both
    // directions.
    Scroller* Make(ScrollDirection direction = ScrollDirection::Vertical, bool loop = false) {
        auto* go = GameObject::CreateUI("scroller");
        go->GetTransform()->AsRect()->SetSizeDelta(
            direction == ScrollDirection::Vertical ? Vector2{100, 300} : Vector2{300, 100});
        scroller = go->AddComponent<Scroller>();
        scroller->scrollDirection = direction;
        scroller->loop = loop;
        rows = go->AddComponent<Rows>();
        rows->row = MakeTemplate("row");
        scroller->SetDataSource(rows);
        return scroller;
    }

    // Data indices of the active views, in cell order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (CellView* v : scroller->ActiveCellViews())
            shown.push_back(v->dataIndex);
        return shown;
    }

    // Neither pointer owns its component. Make assigns both anew, so after Application::Shutdown
    // it has to run before they are used again.
    Scroller* scroller = nullptr;
    Rows* rows = nullptr;
};

}  // namespace

// A cell that merely touches the viewport's edge doesn't count as visible. At 100 the viewport
// covers 100..400: cell 0 ends at 100 and cell 4 starts at 400, so cells 1 to 3 show. With spacing
// 10 the cells start at 0, 110, 220 and 330, so position 100 falls at the end of cell 0 and the
// first visible start is 110. In the horizontal case the starts are 0, 50, 250, 260 and 270, and
// the viewport 255..555 meets cells 2 to 4.
TEST_F(ScrollerTest, ShowsOnlyTheCellsInTheViewport) {
    struct Case {
        const char* name;
        ScrollDirection direction;
        float spacing;
        Padding padding;
        std::vector<float> sizes;
        float position;
        // Both ends are inclusive.
        int first, last;
        float firstCellOffset;  // of the first visible cell from the content start
    } cases[] = {
        {"top", ScrollDirection::Vertical, 0, {}, {}, 0, 0, 2, 0},
        {"between cells", ScrollDirection::Vertical, 0, {}, {}, 50, 0, 3, 0},
        {"edge shared", ScrollDirection::Vertical, 0, {}, {}, 100, 1, 3, 100},
        {"past the end clamps", ScrollDirection::Vertical, 0, {}, {}, 5000, 7, 9, 700},
        {"spacing", ScrollDirection::Vertical, 10, {}, {}, 100, 1, 3, 110},
        {"padding", ScrollDirection::Vertical, 0, {0, 0, 40, 0}, {}, 0, 0, 2, 40},
        {"horizontal sizes",
         ScrollDirection::Horizontal,
         0,
         {},
         {50, 200, 10, 10, 300, 20, 20, 20, 20, 20},
         255,
         2,
         4,
         250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's scene before Make builds a new one. The frame step isn't set
        // again here because no frame runs; the loops that do step set it after Shutdown.
        Engine::Application::Shutdown();
        Make(c.direction);
        scroller->spacing = c.spacing;
        scroller->padding = c.padding;
        rows->sizes = c.sizes;
        scroller->ReloadData();
        scroller->SetScrollPosition(c.position);
        EXPECT_EQ(scroller->StartCellViewIndex(), c.first);
        EXPECT_EQ(scroller->EndCellViewIndex(), c.last);
        std::vector<int> expected;
        for (int i = c.first; i <= c.last; ++i)
            expected.push_back(i);
        EXPECT_EQ(Shown(), expected);
        auto* first = scroller->ActiveCellViews().front()->GetTransform()->AsRect();
        // Vertical content runs downwards while y points up, so the distance from the start is the
        // negated y.
        float along = c.direction == ScrollDirection::Vertical ? -first->AnchoredPosition().y
                                                               : first->AnchoredPosition().x;
        EXPECT_EQ(along, c.firstCellOffset);
        // The position before a cell is its own start, without the gap ahead of it: 110 and not
        // 100 for cell 1 in the spacing case.
        EXPECT_EQ(scroller->GetScrollPositionForCellViewIndex(c.first, CellViewPosition::Before),
                  c.firstCellOffset);
    }
}

TEST_F(ScrollerTest, ScrollingThroughRecyclesAFewViews) {
    Make();
    rows->count = 10000;
    rows->header = MakeTemplate("header");
    int instantiated = 0;
    scroller->cellViewInstantiated.AddListener([&](Scroller&, CellView&) { ++instantiated; });
    scroller->ReloadData();
    std::size_t most = 0;
    // Steps of 37 are shorter than a cell, so no row is jumped over, and they stop at many
    // different offsets within a cell. The content is 1,000,000 long, which makes about 27,000
    // positions.
    for (float p = 0; p < scroller->ScrollSize(); p += 37.0f) {
        scroller->SetScrollPosition(p);
        auto views = scroller->ActiveCellViews();
        most = std::max(most, views.size());
        for (CellView* v : views) {
            // Without looping there is one copy of the data, so cell index and data index agree.
            ASSERT_EQ(v->dataIndex, v->cellIndex);
            ASSERT_EQ(v->cellIdentifier, v->dataIndex % 5 == 0 ? "header" : "row");
            ASSERT_TRUE(v->GetGameObject()->ActiveSelf());
        }
    }
    // At 37 the viewport covers 37..337 and meets cells 0 to 3; on a multiple of 100 it meets
    // three.
    EXPECT_EQ(most, 4u) << "three fit, one more while between cells";
    // Four neighbouring rows hold at most one header, so a handful of views is enough. Without
    // reuse the count would go towards 10,000.
    EXPECT_LE(instantiated, 8);
    scroller->SetScrollPosition(scroller->ScrollSize());
    EXPECT_EQ(scroller->StartDataIndex(), 9997);
    EXPECT_EQ(scroller->EndDataIndex(), 9999);
}

TEST_F(ScrollerTest, ParkedViewsAreReportedAndReused) {
    Make();
    scroller->ReloadData();
    Strings events;
    // Added after the first reload, so the three initial views are not in the list. The name is
    // read at the time of the event, when a leaving view still carries its old row.
    scroller->cellViewVisibilityChanged.AddListener([&](CellView& v) {
        events.push_back(std::string(v.active ? "show " : "hide ") + v.GetGameObject()->Name());
    });
    CellView* top = scroller->ActiveCellViews().front();
    scroller->SetScrollPosition(150);
    // At 150 the viewport covers 150..450, which is rows 1 to 4. The hide has to come first: only
    // a view that is already parked can serve row 3.
    EXPECT_EQ(events, (Strings{"hide row 0", "show row 3", "show row 4"}));
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(3), top) << "the view that left came back for the new row";
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(0), nullptr);
}

// Ten rows allow positions up to 700, so 420 survives a reload that keeps the position. Five rows
// are 500 long and allow 500 - 300 = 200.
TEST_F(ScrollerTest, ReloadKeepsOrResetsThePosition) {
    struct Case {
        ReloadMode mode;
        int newCount;
        float expected;
    } cases[] = {
        {ReloadMode::ResetPosition, 10, 0},
        {ReloadMode::KeepPosition, 10, 420},
        {ReloadMode::KeepPosition, 5, 200},  // clamped to the shorter list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Engine::Application::Shutdown();
        Make();
        scroller->ReloadData();
        scroller->SetScrollPosition(420);
        // Changing the source alone does nothing to the scroller; it takes the new count in
        // ReloadData.
        rows->count = c.newCount;
        scroller->ReloadData(c.mode);
        EXPECT_EQ(scroller->ScrollPosition(), c.expected);
        EXPECT_EQ(scroller->NumberOfCells(), c.newCount);
    }
}

TEST_F(ScrollerTest, NormalizedPositionAndScrolledEvent) {
    Make();
    scroller->ReloadData();
    std::vector<std::pair<Vector2, float>> seen;
    scroller->scrollerScrolled.AddListener(
        [&](Scroller&, Vector2 value, float p) { seen.emplace_back(value, p); });
    // The scroll size is the travel, not the content length: 1000 - 300.
    EXPECT_EQ(scroller->ScrollSize(), 700.0f);
    EXPECT_EQ(scroller->ScrollRectSize(), 300.0f);
    scroller->SetNormalizedScrollPosition(0.5f);
    EXPECT_EQ(scroller->ScrollPosition(), 350.0f);
    // The scroller already stands at 350, so this second call must stay silent.
    scroller->SetScrollPosition(350.0f);
    ASSERT_EQ(seen.size(), 1u) << "no event without a change";
    // The normalized value sits in the component of the scrolling axis; the other one is 0.
    EXPECT_EQ(seen[0].first, (Vector2{0, 0.5f}));
    EXPECT_EQ(seen[0].second, 350.0f);
    EXPECT_EQ(scroller->NormalizedScrollPosition(), 0.5f);
}

// The target is the cell's start plus cellOffset times its size, less scrollerOffset times 300,
// clamped to 0..790. Cell 5 starts at 5 x 110 = 550, so centre on centre gives 550 + 50 - 150 =
// 450. With useSpacing the gap before the cell counts as part of it, making it 540..650: 540 + 55
// - 150 = 445. Cell 0 would land below 0 and cell 9 at 990, so both are clamped.
TEST_F(ScrollerTest, JumpPlacesTheCellPointAtTheViewportPoint) {
    struct Case {
        int dataIndex;
        float scrollerOffset, cellOffset;
        bool useSpacing;
        float expected;
    } cases[] = {
        {5, 0, 0, false, 550},      {5, 0, 0, true, 540},  {5, 0.5f, 0.5f, false, 450},
        {5, 0.5f, 0.5f, true, 445}, {5, 1, 1, false, 350}, {0, 0.5f, 0.5f, true, 0},
        {9, 0, 0, false, 790},
    };
    Make();
    scroller->spacing = 10;
    scroller->ReloadData();
    // The cases share one scroller, so each jump starts from the previous target; the result must
    // not depend on that.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.dataIndex << " " << c.scrollerOffset << " " << c.cellOffset << " " << c.useSpacing);
        bool completed = false;
        // With a tween time of 0 the callback runs before the call returns, so no Step is needed.
        scroller->JumpToDataIndex(c.dataIndex, c.scrollerOffset, c.cellOffset, c.useSpacing, Ease::Linear,
                                  0.0f, [&] { completed = true; });
        EXPECT_TRUE(completed) << "an immediate jump completes at once";
        EXPECT_EQ(scroller->ScrollPosition(), c.expected);
    }
}

TEST_F(ScrollerTest, TweenedJumpReportsTweeningAndADragInterruptsIt) {
    Make();
    scroller->ReloadData();
    std::vector<bool> tweening;
    scroller->scrollerTweeningChanged.AddListener([&](Scroller&, bool t) { tweening.push_back(t); });
    int completed = 0;
    // From 0 to 400 in 0.5 s is four frames of 100 each, hence 200 after two.
    scroller->JumpToDataIndex(4, 0, 0, false, Ease::Linear, 0.5f, [&] { ++completed; });
    EXPECT_TRUE(scroller->IsTweening());
    Step(2);
    EXPECT_EQ(scroller->ScrollPosition(), 200.0f);
    Step(2);
    EXPECT_EQ(scroller->ScrollPosition(), 400.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweening, (std::vector<bool>{true, false}));

    scroller->JumpToDataIndex(0, 0, 0, false, Ease::Linear, 0.5f, [&] { ++completed; });
    Step();
    // One frame has taken the jump from 400 to 300. The drag ends the tween there and reports
    // false, but the completion callback isn't called.
    scroller->BeginDrag();
    EXPECT_FALSE(scroller->IsTweening());
    // Enough frames for the old tween to have finished, had it survived.
    Step(4);
    EXPECT_EQ(scroller->ScrollPosition(), 300.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweening, (std::vector<bool>{true, false, true, false}));
}

// Data index 1 stands at 100, 1100 and 2100 in the three copies. From 800 the nearest is 1100, 300
// ahead, with its halfway point at 950. Up goes back to 100, with its halfway point at 450.
TEST_F(ScrollerTest, LoopingJumpPicksTheCopyByDirection) {
    struct Case {
        LoopJumpDirection direction;
        float halfWay;
    } cases[] = {
        {LoopJumpDirection::Closest, 950},  // 8 → 9 → 0 → 1 forwards
        {LoopJumpDirection::Down, 950},
        {LoopJumpDirection::Up, 450},  // back through 7 .. 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Engine::Application::Shutdown();
        // Set again after Shutdown because the positions below count on frames of 1/8 s.
        Engine::Application::SetFixedFrameStep(0.125);
        Make(ScrollDirection::Vertical, true);
        scroller->ReloadData();
        // Looping lays the ten rows out three times, which leaves a full copy on either side of
        // the start.
        EXPECT_EQ(scroller->CellCount(), 30);
        EXPECT_EQ(scroller->ScrollPosition(), 1000.0f) << "starts on the middle copy";
        EXPECT_EQ(scroller->StartDataIndex(), 0);
        scroller->JumpToDataIndex(8);
        // The default jump is immediate and takes the nearer copy: 800 is 200 away, 1800 is 800
        // away.
        EXPECT_EQ(scroller->ScrollPosition(), 800.0f);
        scroller->JumpToDataIndex(1, 0, 0, true, Ease::Linear, 1.0f, {}, c.direction);
        Step(4);
        EXPECT_EQ(scroller->ScrollPosition(), c.halfWay);
        Step(4);
        EXPECT_FALSE(scroller->IsTweening());
        EXPECT_EQ(scroller->StartDataIndex(), 1);
        // Both ways end in the middle copy. The upward jump reaches 100 and is then moved by one
        // data length, 1000, which shows the same rows.
        EXPECT_EQ(scroller->ScrollPosition(), 1100.0f);
    }
}

TEST_F(ScrollerTest, LoopingDragWrapsWithoutAGap) {
    Make(ScrollDirection::Vertical, true);
    scroller->ReloadData();
    scroller->BeginDrag();
    for (int i = 0; i < 60; ++i) {
        // A positive y delta scrolls forwards, a negative one back.
        scroller->Drag({0, i < 30 ? 70.0f : -140.0f});
        float p = scroller->ScrollPosition();
        // The position is kept within half a data length of 1000 by shifting it a whole length,
        // 1000, at a time.
        ASSERT_GE(p, 500.0f);
        ASSERT_LE(p, 1500.0f);
        std::vector<int> shown = Shown();
        // Neighbours must follow each other modulo 10, so 9 is followed by 0 even on the frame
        // where the position wraps.
        for (std::size_t k = 1; k < shown.size(); ++k)
            ASSERT_EQ(shown[k], (shown[k - 1] + 1) % 10);
    }
    scroller->EndDrag();
    // 30 × 70 forwards then 30 × 140 back: 2100 back from the start, 0 is 1000 ≡ 900.
    EXPECT_EQ(scroller->StartDataIndex(), 9);
    EXPECT_EQ(std::fmod(scroller->ScrollPosition(), 1000.0f), 900.0f);
}

TEST_F(ScrollerTest, DragThenInertiaThenRest) {
    Make();
    scroller->ReloadData();
    std::vector<bool> scrolling;
    scroller->scrollerScrollingChanged.AddListener([&](Scroller&, bool s) { scrolling.push_back(s); });
    scroller->BeginDrag();
    for (int i = 0; i < 3; ++i) {
        scroller->Drag({0, 10});
        Step();
    }
    // 10 / 0.125 = 80.
    EXPECT_EQ(scroller->LinearVelocity(), 80.0f) << "10 units per 1/8 s";
    scroller->EndDrag();
    float released = scroller->ScrollPosition();
    Step();
    // The velocity decays by a factor of 0.135 per second, so one frame leaves 80 x 0.135^(1/8),
    // about 62.3.
    EXPECT_NEAR(scroller->LinearVelocity(), 80.0f * std::pow(0.135f, 0.125f), 1e-3f);
    EXPECT_GT(scroller->ScrollPosition(), released);
    EXPECT_TRUE(RunUntil([&] { return !scroller->IsScrolling(); }, 200));
    // The drag and the glide after it count as one scroll: letting go reports no change, only
    // coming to rest does.
    EXPECT_EQ(scrolling, (std::vector<bool>{true, false}));
    EXPECT_EQ(scroller->LinearVelocity(), 0.0f);

    // 500 units per second is 62.5 in a frame, far past the 10 units left before the end at 700.
    scroller->SetScrollPosition(690);
    scroller->SetLinearVelocity(500);
    Step(2);
    EXPECT_EQ(scroller->ScrollPosition(), 700.0f);
    EXPECT_EQ(scroller->LinearVelocity(), 0.0f) << "the end stops the glide";
}

// Snapping waits until the velocity is below the threshold of 100. The slow drag leaves at 5 /
// 0.125 = 40 and snaps from 20, where the centre is 170. The fling leaves at 480 from 180 and
// glides first, until its centre lies in cell 5, 500..600.
TEST_F(ScrollerTest, SnapsTheWatchedCellAfterADragOrAGlide) {
    struct Case {
        const char* name;
        float dragPerFrame;
        int dragFrames;
        int expectedCell;
    } cases[] = {
        {"slow release", 5, 4, 1},  // centre at 170: cell 1 (100..200) goes to the centre
        {"fling", 60, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Application::Shutdown();
        Engine::Application::SetFixedFrameStep(0.125);
        Make();
        scroller->snapping = true;
        scroller->snapVelocityThreshold = 100;
        scroller->snapTweenTime = 0.25f;
        scroller->ReloadData();
        std::vector<std::pair<int, int>> snapped;
        CellView* snappedView = nullptr;
        scroller->scrollerSnapped.AddListener([&](Scroller&, int cell, int data, CellView* view) {
            snapped.emplace_back(cell, data);
            snappedView = view;
        });
        scroller->BeginDrag();
        for (int i = 0; i < c.dragFrames; ++i) {
            scroller->Drag({0, c.dragPerFrame});
            Step();
        }
        scroller->EndDrag();
        EXPECT_TRUE(RunUntil([&] { return !snapped.empty(); }, 200));
        // The snap tween of 0.25 s takes two frames. Three let it finish and would also expose a
        // second snap event.
        Step(3);
        ASSERT_EQ(snapped.size(), 1u);
        EXPECT_EQ(snapped[0].first, c.expectedCell);
        EXPECT_EQ(snapped[0].second, c.expectedCell);
        ASSERT_NE(snappedView, nullptr);
        EXPECT_EQ(snappedView->dataIndex, c.expectedCell);
        // The cell's centre less half the viewport: 550 - 150 = 400 for cell 5, and 150 - 150 = 0
        // for cell 1.
        EXPECT_EQ(scroller->ScrollPosition(), c.expectedCell * 100.0f + 50.0f - 150.0f);
        EXPECT_FALSE(scroller->IsSnapping());
    }
}

TEST_F(ScrollerTest, DragsArriveThroughTheHandlerInterfaces) {
    Make(ScrollDirection::Horizontal);
    scroller->GetTransform()->SetLocalScale({2, 2, 1});
    scroller->ReloadData();
    GameObject* cell = scroller->ActiveCellViews().front()->GetGameObject();
    Engine::PointerEventData data;
    // The event starts at a cell, which doesn't handle drags, and climbs to the scroller; the
    // returned object is the one that handled it.
    EXPECT_EQ(Engine::ExecuteEvents::ExecuteHierarchy(cell, data, Engine::ExecuteEvents::beginDragHandler),
              scroller->GetGameObject());
    // The scale of 2 turns 60 pixels into 30 units. The y part is ignored because the scroller is
    // horizontal.
    data.delta = {-60, 5};
    Engine::ExecuteEvents::ExecuteHierarchy(cell, data, Engine::ExecuteEvents::dragHandler);
    EXPECT_EQ(scroller->ScrollPosition(), 30.0f) << "screen pixels over the scale; leftwards scrolls on";
    // A frame has to pass for the drag to become a velocity.
    Step();
    Engine::ExecuteEvents::ExecuteHierarchy(cell, data, Engine::ExecuteEvents::endDragHandler);
    EXPECT_GT(scroller->LinearVelocity(), 0.0f);
    Engine::ExecuteEvents::ExecuteHierarchy(cell, data, Engine::ExecuteEvents::initializePotentialDrag);
    EXPECT_EQ(scroller->LinearVelocity(), 0.0f) << "a finger coming down stops the glide";
}

TEST_F(ScrollerTest, RefreshAndAGoneDataSource) {
    Make();
    scroller->ReloadData();
    scroller->RefreshActiveCellViews();
    for (CellView* v : scroller->ActiveCellViews())
        EXPECT_EQ(static_cast<RowView*>(v)->refreshed, 1);
    // The scroller still refers to the destroyed source. It must treat that as having no data:
    // zero cells, no views and a start index of -1.
    Engine::Object::DestroyImmediate(rows);
    scroller->ReloadData();
    EXPECT_EQ(scroller->NumberOfCells(), 0);
    EXPECT_TRUE(scroller->ActiveCellViews().empty());
    EXPECT_EQ(scroller->StartDataIndex(), -1);
    // An index outside the data is logged instead of moving the scroller.
    scroller->JumpToDataIndex(3);
    EXPECT_TRUE(log.Contains("cannot jump to data index 3"));
}

TEST_F(ScrollerTest, AFingerDragThroughTheEventSystemScrollsTheList) {
    // Screen and input state is global, so it is reset on both sides of the test.
    Engine::Screen::Reset();
    Engine::Input::Reset();
    GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto* canvas = GameObject::CreateUI("canvas");
    canvas->AddComponent<Engine::Canvas>();
    Make();
    scroller->GetTransform()->SetParent(canvas->GetTransform(), false);
    scroller->GetGameObject()->AddComponent<Engine::Image>();  // the viewport catches the finger
    scroller->ReloadData();
    Step();
    auto centre = Engine::InputSimulator::ScreenPointOf(scroller->GetGameObject());
    // The screen point is optional and is dereferenced below, so the test stops here if there is
    // none.
    ASSERT_TRUE(centre.has_value());
    Engine::InputSimulator sim;
    sim.Drag(*centre, *centre + Vector2{0, 120}, 6, 2);
    sim.Run();
    // The finger travels 120, and up to 20 of that may be lost before the drag takes hold.
    // Anywhere in 100..120 row 0 is out of view, so row 1 comes first.
    EXPECT_GE(scroller->ScrollPosition(), 100.0f);
    EXPECT_LE(scroller->ScrollPosition(), 120.0f);
    EXPECT_FALSE(scroller->IsDragging());
    EXPECT_EQ(scroller->StartDataIndex(), 1);
    Engine::Input::Reset();
    Engine::Screen::Reset();
}
