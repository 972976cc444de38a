/*
 * Exercises the slider's index arithmetic, its two row components and the controller that snaps a
 * scrolled list. The pools turn an offset and a step into an item index, and the sliders use such
 * an index as `current` while five holders carry the visible row, with the current item in holder
 * 2. The fixtures build the objects under a test canvas and let a frame pass before anything is
 * read. Drags are simulated by setting `_dragNow` and calling Drag directly, so no pointer events
 * are involved in the slider tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scroller/CellView.h"
#include "Scroller/IScrollerDataSource.h"
#include "Scroller/Scroller.h"
#include "UI/PointerEventData.h"
#include "UiFixture.h"
#include "ui/slider/ISlideItemPool.h"
#include "ui/slider/SnapController.h"
#include "ui/slider/ZelvinParamSlider.h"
#include "ui/slider/ZelvinSliderBase.h"

using namespace Engine;
using namespace Zelvin::Game::UI::Slider;

namespace {

TEST(SlideItemPoolTest, LinearStopsAndRingWraps) {
    LinearSlideItemPool<GameObject> linear;
    RingSlideItemPool<GameObject> ring;
    // An empty ring has no count to wrap by, so it has to answer -1 and null like a linear pool
    // instead of dividing by zero.
    EXPECT_EQ(ring.Index(0, 1), -1);
    EXPECT_EQ(ring.Get(0), nullptr);
    EXPECT_FALSE(ring.Has(0));
    std::vector<GameObject*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(GameObject::Create("item" + std::to_string(i)));
        linear.Add(items.back());
        ring.Add(items.back());
    }
    // Expected result of Index(offset, add) for both pools on the same five items; -1 means there
    // is no such item.
    struct Case {
        int offset, add, linear, ring;
    };
    // The ring takes the sum modulo 5 and keeps it non-negative: 2 - 7 = -5 gives 0, and 1 + 12 =
    // 13 gives 3. The linear pool answers -1 as soon as the sum leaves 0 to 4, however far out it
    // is.
    for (const Case& c : {Case{0, 1, 1, 1}, Case{4, 1, -1, 0}, Case{0, -1, -1, 4}, Case{2, -7, -1, 0},
                          Case{1, 12, -1, 3}, Case{0, 4, 4, 4}}) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.add));
        EXPECT_EQ(linear.Index(c.offset, c.add), c.linear);
        EXPECT_EQ(ring.Index(c.offset, c.add), c.ring);
    }
    EXPECT_TRUE(linear.Has(4));
    EXPECT_FALSE(linear.Has(5));
    EXPECT_FALSE(linear.Has(-1));
    // With at least one item, a ring has something at any index, negative ones included.
    EXPECT_TRUE(ring.Has(-100));
    EXPECT_EQ(linear.Get(5), nullptr);
    EXPECT_EQ(ring.Get(5), items[0]);
    EXPECT_EQ(ring.Get(-1), items[4]);
    for (auto* item : items)
        Object::DestroyImmediate(item);
}

class SliderTest : public UiTest::Fixture {
protected:
    // Builds a started slider of `count` items, 80 wide in a row 600 wide. The items are added
    // between Initialize and StartDraw, and the Step lets a frame pass so that the holders can be
    // read on return.
    ZelvinBasicSlider* Make(int count, bool ring, bool moveOne = false) {
        auto* go = GameObject::CreateUI("Slider", canvas->GetTransform());
        go->GetTransform()->AsRect()->SetSizeDelta({600.0f, 200.0f});
        auto* slider = go->AddComponent<ZelvinBasicSlider>();
        slider->Initialize(ring, moveOne, 0.0f, 1, 1);
        for (int i = 0; i < count; ++i) {
            auto* item = GameObject::CreateUI("item" + std::to_string(i), canvas->GetTransform());
            item->GetTransform()->AsRect()->SetSizeDelta({80.0f, 80.0f});
            slider->AddInstantiateObj(item);
        }
        slider->StartDraw(0, 1.0f);
        Step();
        return slider;
    }
    // Gives an empty string when there is no current instance, so a test fails on a name mismatch
    // instead of calling through null.
    static std::string CurrentName(ZelvinBasicSlider* s) {
        auto* item = s->currentInstance();
        return item ? item->Name() : std::string{};
    }
};

// Drag distances add up across calls, and the index changes when the sum reaches the borderline
// exactly: 49 + 1 = 50.
TEST_F(SliderTest, ADragChangesTheIndexOnlyAtTheBorderline) {
    auto* s = Make(5, false);
    EXPECT_EQ(s->prebuffersize, 2);
    EXPECT_EQ(s->postbuffersize, 2);
    // Two holders before the current one, the current one, and two after it make 5.
    EXPECT_EQ(s->_itemPositions.size(), 5u);
    EXPECT_EQ(s->borderline, 50.0f);
    // Drag is called without a begin event here, so the flag that marks a running drag is set by
    // hand.
    s->_dragNow = true;
    // Backwards (or not at all) at the first item moves nothing.
    s->Drag({30.0f, 0.0f});
    s->Drag({0.0f, 0.0f});
    EXPECT_EQ(s->Holder(2)->DistanceFromHolder().x, 0.0f);
    EXPECT_EQ(s->current, 0);
    // Forward under the borderline moves the row, not the index.
    s->Drag({-49.0f, 0.0f});
    EXPECT_EQ(s->current, 0);
    // Exactly -49 also shows that the refused drag of +30 left nothing behind; a remembered +30
    // would give -19.
    EXPECT_EQ(s->Holder(2)->DistanceFromHolder().x, -49.0f);
    EXPECT_EQ(s->Holder(4)->DistanceFromHolder().x, -49.0f);
    s->Drag({-1.0f, 0.0f});
    EXPECT_EQ(s->current, 1);
    EXPECT_EQ(CurrentName(s), "item1");
    s->Release();
    // The glide takes time after Release, so the distance is read only after half a second.
    RunFor(0.5);
    EXPECT_EQ(s->Holder(2)->DistanceFromHolder().x, 0.0f) << "the row glides back to rest";
}

// A drag of 5000 is a hundred times the borderline, yet it advances the index by one. With moveOne
// set, the first change also ends the drag, so a further Drag is ignored until a new one begins.
TEST_F(SliderTest, OneFlingMovesAtMostOneItem) {
    auto* s = Make(5, false);
    s->_dragNow = true;
    s->Drag({-5000.0f, 0.0f});
    EXPECT_EQ(s->current, 1);
    auto* one = Make(5, false, true);
    one->_dragNow = true;
    one->Drag({-60.0f, 0.0f});
    EXPECT_EQ(one->current, 1);
    EXPECT_FALSE(one->_dragNow) << "the swipe ended at the first change";
    // This is again more than the borderline of 50, so only the cleared `_dragNow` keeps the index
    // at 1.
    one->Drag({-60.0f, 0.0f});
    EXPECT_EQ(one->current, 1);
}

// Buttons and drags must wrap alike. From item 0, four steps reach 4 and the fifth returns to 0;
// one step back gives 4 again.
TEST_F(SliderTest, RingWrapsAndASingleItemStays) {
    auto* s = Make(5, true);
    for (int i = 0; i < 4; ++i)
        s->ToNext();
    EXPECT_EQ(s->current, 4);
    s->ToNext();
    EXPECT_EQ(s->current, 0);
    EXPECT_EQ(CurrentName(s), "item0");
    s->ToPrev();
    EXPECT_EQ(s->current, 4);
    EXPECT_EQ(CurrentName(s), "item4");
    // Dragged past the last item, a ring lands on the first: `current` stays a pool index.
    RunFor(1.0);
    s->_dragNow = true;
    // One unit past the borderline, read from the slider so that the test follows a change of that
    // value.
    s->Drag({-(s->borderline + 1.0f), 0.0f});
    EXPECT_EQ(s->current, 0);
    EXPECT_EQ(CurrentName(s), "item0");
    s->Release();
    // In a ring of one, the next and the previous item are both item 0, so neither call may change
    // `current`.
    auto* single = Make(1, true);
    single->ToNext();
    single->ToPrev();
    EXPECT_EQ(single->current, 0);
    // A linear row stops at its end.
    auto* linear = Make(3, false);
    // Two calls reach index 2, the last of three; the third must be refused, not wrapped to 0.
    linear->ToNext();
    linear->ToNext();
    linear->ToNext();
    EXPECT_EQ(linear->current, 2);
}

TEST_F(SliderTest, BufferSizesKeepTheirMinimums) {
    auto* go = GameObject::CreateUI("Slider", canvas->GetTransform());
    auto* s = go->AddComponent<ZelvinBasicSlider>();
    // Set before Initialize, which works out the buffer sizes. The extra items count only on the
    // far side: 2 + 3 = 5 after the current item, while the side before it stays at 2.
    s->additionalDisplayCount = 3;
    s->Initialize(false, false, 0.0f, 1, 1);
    EXPECT_EQ(s->prebuffersize, 2);
    EXPECT_EQ(s->postbuffersize, 5);
}

// A view that notes what it was told, as "name:value" and "name:dispose".
class NumberView : public Copyable<NumberView, TypedSlidableItemBase<int>> {
public:
    void initializeWithT(const int& t) override {
        shown = t;
        Log().push_back(GetGameObject()->Name() + ":" + std::to_string(t));
    }
    void dispose() override { Log().push_back(GetGameObject()->Name() + ":dispose"); }
    // One list shared by all the views, so the order of calls across different views can be
    // checked. It outlives a test, which is why Make clears it first.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    // The same -1 that Row reports for an empty holder, so a view that was never given a value
    // reads as empty too.
    int shown = -1;
};

class ParamSliderTest : public UiTest::Fixture {
protected:
    // Builds a started slider over the parameters 0 to count - 1, so a parameter's value equals
    // its index. The template is assigned before Initialize and switched off, so that it does not
    // appear as an item of its own.
    ZelvinParamSlider* Make(int count, bool ring) {
        NumberView::Log().clear();
        auto* go = GameObject::CreateUI("ParamSlider", canvas->GetTransform());
        go->GetTransform()->AsRect()->SetSizeDelta({600.0f, 200.0f});
        auto* slider = go->AddComponent<ZelvinParamSlider>();
        auto* view = GameObject::CreateUI("view", canvas->GetTransform());
        view->GetTransform()->AsRect()->SetSizeDelta({80.0f, 80.0f});
        slider->_itemTemplate = view->AddComponent<NumberView>();
        view->SetActive(false);
        slider->Initialize(ring, false, 0.0f, 1, 1);
        for (int i = 0; i < count; ++i)
            slider->AddParam(i);
        slider->StartDraw(0, 1.0f);
        Step();
        return slider;
    }
    // The value each holder's view shows, first holder first; -1 for an empty holder.
    static std::vector<int> Row(ZelvinParamSlider* s) {
        // Reads the holders and not the pool, so the result is what stands in the row, in order
        // from left neighbour to right neighbour.
        std::vector<int> row;
        for (int k = 0; k < static_cast<int>(s->_itemPositions.size()); ++k) {
            auto* rect = s->Holder(k)->Get();
            auto* view = rect ? rect->GetGameObject()->GetComponent<NumberView>() : nullptr;
            row.push_back(view ? view->shown : -1);
        }
        return row;
    }
};

TEST_F(ParamSliderTest, FiveViewsShowTenParametersAndTheLeavingViewIsReused) {
    auto* s = Make(10, false);
    ASSERT_EQ(s->_displayItemPool->size(), 5) << "one view per holder";
    // Holder 2 shows the current parameter 0. A linear row has nothing before it, so holders 0 and
    // 1 stay empty.
    EXPECT_EQ(Row(s), (std::vector<int>{-1, -1, 0, 1, 2}));
    for (int i = 0; i < 3; ++i)
        s->ToNext();
    EXPECT_EQ(s->current, 3);
    // The cast by value throws if the stored type is not int, so this checks the type along with
    // the number.
    EXPECT_EQ(std::any_cast<int>(*s->currentParam()), 3);
    EXPECT_EQ(Row(s), (std::vector<int>{1, 2, 3, 4, 5}));
    // Parameter 0 left at the back and 5 entered at the front through the same view.
    const auto& log = NumberView::Log();
    // Without two entries, the unsigned size() - 2 below would wrap to a huge index; ASSERT ends
    // the test before that.
    ASSERT_GE(log.size(), 2u);
    // The name is the part before the colon. The last two entries must carry the same one: first
    // the dispose for the old parameter, then the value 5.
    const std::string reused = log[log.size() - 2].substr(0, log[log.size() - 2].find(':'));
    EXPECT_EQ(log[log.size() - 2], reused + ":dispose");
    EXPECT_EQ(log.back(), reused + ":5");
    for (int k = 0; k < 5; ++k) {
        auto* view = s->Holder(k)->Get()->GetGameObject()->GetComponent<NumberView>();
        // A view's offset counts from the current item, so the five holders run from -2 to 2. A
        // reused view must get the offset of its new place.
        EXPECT_EQ(view->itemPositionOffset(), k - 2);
    }
    // The linear row stops at its last parameter.
    for (int i = 0; i < 10; ++i)
        s->ToNext();
    // From 3, six of the ten calls reach 9 and the other four change nothing.
    EXPECT_EQ(s->current, 9);
    EXPECT_EQ(Row(s), (std::vector<int>{7, 8, 9, -1, -1}));
}

TEST_F(ParamSliderTest, RingWrapsAndOtherTypesAreIgnored) {
    auto* s = Make(6, true);
    // The two holders before parameter 0 wrap to the end of the ring: -2 and -1 become 4 and 5 out
    // of six.
    EXPECT_EQ(Row(s), (std::vector<int>{4, 5, 0, 1, 2}));
    s->ToPrev();
    EXPECT_EQ(s->current, 5);
    EXPECT_EQ(Row(s), (std::vector<int>{3, 4, 5, 0, 1}));
    // The views take int, so a string and a double are dropped when added and the count stays at
    // 6. If they were kept, the wrap below would go from 5 to 6 instead of to 0.
    s->AddParam(std::string("seven"));
    s->AddParam(7.0);
    EXPECT_EQ(s->ParamCount(), 6);
    // A drag past the borderline moves one parameter on.
    s->_dragNow = true;
    s->Drag({-(s->borderline + 1.0f), 0.0f});
    EXPECT_EQ(s->current, 0);
    s->Release();
    RunFor(1.0);
    EXPECT_EQ(Row(s), (std::vector<int>{4, 5, 0, 1, 2}));
}

class Page : public Copyable<Page, Platform::Scroller::CellView> {};

// Twenty pages of 100 in a 100 x 300 vertical list.
class Pages : public Behaviour, public Platform::Scroller::IScrollerDataSource {
public:
    Platform::Scroller::CellView* page = nullptr;
    int GetNumberOfCells(Platform::Scroller::Scroller&) override { return 20; }
    float GetCellViewSize(Platform::Scroller::Scroller&, int) override { return 100.0f; }
    // Hands the one template to the scroller, which supplies the cell; the index is not needed
    // because the pages are all alike.
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& s, int, int) override {
        return s.GetCellView(page);
    }
};

class SnapControllerTest : public UiTest::Fixture {
protected:
    // Order matters here: the template and its identifier are in place before ReloadData asks for
    // cells, and the controller joins a list that already has content. `snapping` is switched on
    // first so that a test can see the controller switch it off.
    void SetUp() override {
        UiTest::Fixture::SetUp();
        auto* go = GameObject::CreateUI("List", canvas->GetTransform());
        go->GetTransform()->AsRect()->SetSizeDelta({100.0f, 300.0f});
        list = go->AddComponent<Platform::Scroller::Scroller>();
        list->snapping = true;
        auto* pages = go->AddComponent<Pages>();
        auto* page = GameObject::CreateUI("page");
        pages->page = page->AddComponent<Page>();
        pages->page->cellIdentifier = "page";
        page->SetActive(false);
        list->SetDataSource(pages);
        list->ReloadData();
        snap = go->AddComponent<SnapController>();
        // Has to be set before the Step below, after which the list is expected to carry this time
        // as its own.
        snap->_snapTweenTime = 0.1f;
        list->scrollerSnapped.AddListener(
            [this](Platform::Scroller::Scroller& s, int, int, Platform::Scroller::CellView*) {
                snappedAt.push_back(s.ScrollPosition());
            });
        Step();
    }
    // Plays the end of a swipe. The speed is set between the two events, so the list is already
    // moving when the drag ends.
    void Release(float velocity) {
        PointerEventData data;
        snap->OnBeginDrag(data);
        list->SetLinearVelocity(velocity);
        snap->OnEndDrag(data);
    }
    Platform::Scroller::Scroller* list = nullptr;
    SnapController* snap = nullptr;
    std::vector<float> snappedAt;
};

TEST_F(SnapControllerTest, TakesOverTheListsSnapping) {
    EXPECT_FALSE(list->snapping);
    EXPECT_EQ(list->decelerationRate, 30.0f);
    EXPECT_EQ(list->snapTweenTime, 0.1f);
}

TEST_F(SnapControllerTest, SlowReleaseSnapsAtOnceAFlingAfterMostOfAScreen) {
    // Halfway between page edges, so there is a distance left to snap over.
    list->SetScrollPosition(140.0f);
    Release(100.0f);
    EXPECT_EQ(snappedAt.size(), 0u) << "the snap jump reports when it ends";
    // Well over the snap time of 0.1 s, so the jump has ended and reported once.
    RunFor(0.5);
    ASSERT_EQ(snappedAt.size(), 1u);
    EXPECT_FALSE(snap->Touching());

    snappedAt.clear();
    const float start = list->ScrollPosition();
    Release(400.0f);
    RunFor(3.0);
    ASSERT_EQ(snappedAt.size(), 1u) << "one snap per fling";
    // 0.85 of the 300 view is 255. One page of 100 is taken off because a snap settles on a page
    // and not where the fling was caught, which leaves 155. The absolute value makes the check
    // independent of the scroll direction.
    EXPECT_GT(std::abs(snappedAt[0] - start), 0.85f * 300.0f - 100.0f);
    EXPECT_LT(list->ScrollPosition(), list->ScrollSize()) << "the fling stopped before the end";
}

}  // namespace
