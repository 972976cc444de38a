#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchRoad.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "ShopPageTest.h"
#include "model/Shop.h"
#include "pages/shop/ShopItemTopScene.h"
#include "pages/shop/ShopTemplates.h"

namespace {

using Page::Shop::ShopItemTopScene;
using PagesBench::Frames;
constexpr int ITEMS = 300;
constexpr int IDLE_FRAMES = 600;
constexpr int SCROLL_FRAMES = 120;

class Road : public PagesBench::Road<ShopTest::ShopPageTest> {
public:
    using ShopPageTest::SetTime;
    // The item shop with 300 items, each on sale until 12:05 of the test day (a countdown on every
    // tile, the term check over all of them each frame).
    ShopItemTopScene* Create() {
        SetPlayer(0, 100000);
        auto* root = Engine::Instantiate(Page::Shop::SHOP_ITEM_TEMPLATE, canvas->GetTransform());
        auto* page = root ? root->GetComponent<ShopItemTopScene>() : nullptr;
        if (!page) return nullptr;
        page->Create(nullptr, "shop/item");
        for (int i = 0; i < 10; ++i)
            Frame();
        Logic::Shop shop;
        const auto rows = shop.GetShopItem();
        if (rows.empty()) return nullptr;
        page->dtoShopItem.clear();
        for (int i = 0; i < ITEMS; ++i) {
            auto row = rows[static_cast<std::size_t>(i) % rows.size()];
            row.startAt = "2026-12-01 05:00:00";
            row.endAt = "2026-12-20 12:05:00";
            page->dtoShopItem.push_back(row);
        }
        page->ReloadList();
        Frame();
        return page;
    }
};

using OpenRoad = PagesBench::OpenRoad<Road>;

// The anchor: a frame of the same program, the same canvas attached, nothing on it to change.
void BM_ShopEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_ShopEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// 600 idle frames, then top to bottom in 120 frames, then the frame in which the terms end (the
// list is read again and rebuilt): every frame measured.
void BM_ShopItemsIdleScrollAndTermEnd(benchmark::State& state) {
    OpenRoad road;
    auto* page = road->Create();
    if (!page) {
        state.SkipWithError("the item shop did not open");
        for (auto _ : state) {
        }
        return;
    }
    auto* list = page->shopListScroller.Get();
    for (auto _ : state) {
        Frames idle;
        for (int i = 0; i < IDLE_FRAMES; ++i)
            idle.Measure(*road);
        Frames scroll;
        for (int i = 1; i <= SCROLL_FRAMES; ++i) {
            list->SetNormalizedScrollPosition(static_cast<float>(i) / SCROLL_FRAMES);
            scroll.Measure(*road);
        }
        road->SetTime("2026-12-20 12:05:01");
        Frames end;
        end.Measure(*road);
        idle.Report(state);
        state.counters["idle_mean_budget_pct"] =
            idle.total / idle.count / PagesBench::FRAME_BUDGET_MS * 100.0;
        state.counters["scroll_mean_frame_ms"] = scroll.total / scroll.count;
        state.counters["scroll_heaviest_frame_ms"] = scroll.heaviest;
        state.counters["term_end_frame_ms"] = end.heaviest;
        state.counters["items_after_term_end"] = static_cast<double>(page->dtoShopItem.size());
    }
}
BENCHMARK(BM_ShopItemsIdleScrollAndTermEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
