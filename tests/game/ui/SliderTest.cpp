#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/slider/ISlideItemPool.h"
#include "ui/slider/ZelvinSliderBase.h"

using namespace Engine;
using namespace Zelvin::Game::UI::Slider;

namespace {

TEST(SlideItemPoolTest, LinearStopsAndRingWraps) {
    LinearSlideItemPool<GameObject> linear;
    RingSlideItemPool<GameObject> ring;
    EXPECT_EQ(ring.Index(0, 1), -1);
    EXPECT_EQ(ring.Get(0), nullptr);
    EXPECT_FALSE(ring.Has(0));
    std::vector<GameObject*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(GameObject::Create("item" + std::to_string(i)));
        linear.Add(items.back());
        ring.Add(items.back());
    }
    struct Case {
        int offset, add, linear, ring;
    };
    for (const Case& c : {Case{0, 1, 1, 1}, Case{4, 1, -1, 0}, Case{0, -1, -1, 4}, Case{2, -7, -1, 0},
                          Case{1, 12, -1, 3}, Case{0, 4, 4, 4}}) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.add));
        EXPECT_EQ(linear.Index(c.offset, c.add), c.linear);
        EXPECT_EQ(ring.Index(c.offset, c.add), c.ring);
    }
    EXPECT_TRUE(linear.Has(4));
    EXPECT_FALSE(linear.Has(5));
    EXPECT_FALSE(linear.Has(-1));
    EXPECT_TRUE(ring.Has(-100));
    EXPECT_EQ(linear.Get(5), nullptr);
    EXPECT_EQ(ring.Get(5), items[0]);
    EXPECT_EQ(ring.Get(-1), items[4]);
    for (auto* item : items)
        Object::DestroyImmediate(item);
}

class SliderTest : public UiTest::Fixture {
protected:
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
    static std::string CurrentName(ZelvinBasicSlider* s) {
        auto* item = s->currentInstance();
        return item ? item->Name() : std::string{};
    }
};

TEST_F(SliderTest, ADragChangesTheIndexOnlyAtTheBorderline) {
    auto* s = Make(5, false);
    EXPECT_EQ(s->prebuffersize, 2);
    EXPECT_EQ(s->postbuffersize, 2);
    EXPECT_EQ(s->_itemPositions.size(), 5u);
    EXPECT_EQ(s->borderline, 50.0f);
    s->_dragNow = true;
    // Backwards (or not at all) at the first item moves nothing.
    s->Drag({30.0f, 0.0f});
    s->Drag({0.0f, 0.0f});
    EXPECT_EQ(s->Holder(2)->DistanceFromHolder().x, 0.0f);
    EXPECT_EQ(s->current, 0);
    // Forward under the borderline moves the row, not the index.
    s->Drag({-49.0f, 0.0f});
    EXPECT_EQ(s->current, 0);
    EXPECT_EQ(s->Holder(2)->DistanceFromHolder().x, -49.0f);
    EXPECT_EQ(s->Holder(4)->DistanceFromHolder().x, -49.0f);
    s->Drag({-1.0f, 0.0f});
    EXPECT_EQ(s->current, 1);
    EXPECT_EQ(CurrentName(s), "item1");
    s->Release();
    RunFor(0.5);
    EXPECT_EQ(s->Holder(2)->DistanceFromHolder().x, 0.0f) << "the row glides back to rest";
}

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
    one->Drag({-60.0f, 0.0f});
    EXPECT_EQ(one->current, 1);
}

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
    auto* single = Make(1, true);
    single->ToNext();
    single->ToPrev();
    EXPECT_EQ(single->current, 0);
    // A linear row stops at its end.
    auto* linear = Make(3, false);
    linear->ToNext();
    linear->ToNext();
    linear->ToNext();
    EXPECT_EQ(linear->current, 2);
}

TEST_F(SliderTest, BufferSizesKeepTheirMinimums) {
    auto* go = GameObject::CreateUI("Slider", canvas->GetTransform());
    auto* s = go->AddComponent<ZelvinBasicSlider>();
    s->additionalDisplayCount = 3;
    s->Initialize(false, false, 0.0f, 1, 1);
    EXPECT_EQ(s->prebuffersize, 2);
    EXPECT_EQ(s->postbuffersize, 5);
}

}  // namespace
