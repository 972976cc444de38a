#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchRoad.h"
#include "BenchTime.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "MasterDataFixture.h"
#include "PageTest.h"
#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "pages/friend/FriendController.h"
#include "pages/friend/FriendTemplate.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace {

using Page::Friend::FriendController;
constexpr int FRIENDS = 200;
// Top to bottom, then back, a frame each step.
constexpr int SWEEP_FRAMES = 300;

// The friend page as the page tests open it, for a player with 200 NPC friends.
class Fixture : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        (void)api.LoadGameData(CONTENT_MASTER);
        (void)api.LoadApiContent(CONTENT_API);
        master = std::make_unique<TestSupport::BuiltContentMasterData>(BUILT_CONTENT);
        SetTime("2026-12-20 12:00:00");
        api.EditGameState(playerId, [](Tools::DevGameState& state) {
            for (int i = 1; i <= FRIENDS; ++i)
                state.friends["npc-crowd-" + std::to_string(1000 + i).substr(1)] = 3;
        });
    }
    void TearDown() override {
        ResetClocks();
        master.reset();
        PageTest::TearDown();
    }
    std::unique_ptr<TestSupport::BuiltContentMasterData> master;
};

// Plain cells of the friend row's height: one panel and one label each.
class PlainCell : public Engine::Copyable<PlainCell, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Text> label;
    static constexpr auto REFS = Engine::Refs(&PlainCell::label);
};

class PlainSource : public Engine::Copyable<PlainSource, Engine::Behaviour>,
                    public Platform::Scroller::IScrollerDataSource {
public:
    Engine::ObjectRef<PlainCell> cell;
    int GetNumberOfCells(Platform::Scroller::Scroller&) override { return FRIENDS; }
    float GetCellViewSize(Platform::Scroller::Scroller&, int) override {
        return FriendController::ROW_HEIGHT;
    }
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                              int) override {
        auto* view = dynamic_cast<PlainCell*>(list.GetCellView(cell.Get()));
        if (view && view->label) view->label->SetText(std::to_string(dataIndex));
        return view;
    }
    static constexpr auto REFS = Engine::Refs(&PlainSource::cell);
};

class Road : public PagesBench::Road<Fixture> {
public:
    FriendController* OpenList() {
        auto* root = Engine::Instantiate(Page::Friend::FRIEND_TEMPLATE, canvas->GetTransform());
        auto* page = root ? root->GetComponent<FriendController>() : nullptr;
        if (!page) return nullptr;
        page->Create(nullptr, "friend");
        for (int i = 0; i < 600 && page->LoadsFinished() == 0; ++i)
            Frame();
        return page->LoadsFinished() > 0 ? page : nullptr;
    }
    // The friend page's list with its rows swapped for plain cells of the same height.
    Platform::Scroller::Scroller* PlainList(FriendController& page) {
        using namespace TemplateParts;
        auto* list = page.scroller.Get();
        auto* row = Box(*page.GetGameObject(), "PlainCell",
                        TopLeft({430.0f, -FriendController::ROW_HEIGHT / 2.0f},
                                {840.0f, FriendController::ROW_HEIGHT - 8.0f}),
                        Palette::PANEL);
        auto* cell = row->AddComponent<PlainCell>();
        cell->cellIdentifier = "plain";
        cell->label = Label(*row, "Label", Stretch(), {Palette::TextSize::LINE, Palette::INK});
        row->SetActive(false);
        auto* source = page.GetGameObject()->AddComponent<PlainSource>();
        source->cell = cell;
        list->ClearAll();
        list->SetDataSource(source);
        list->ReloadData();
        Frame();
        return list;
    }
};

using OpenRoad = PagesBench::OpenRoad<Road>;

// Each frame of a sweep of the list to its end and back, as a drag moves it.
void Sweep(benchmark::State& state, Road& road, Platform::Scroller::Scroller& list) {
    std::vector<double> ms;
    // One sweep first, unmeasured: the rows' pictures are downloaded once, not on every pass.
    for (int i = 0; i <= SWEEP_FRAMES; ++i) {
        list.SetScrollPosition(list.ScrollSize() * static_cast<float>(i) / SWEEP_FRAMES);
        road.Frame();
    }
    for (int i = 0; i < 120; ++i)
        road.Frame();
    list.SetScrollPosition(0.0f);
    road.Frame();
    for (auto _ : state) {
        ms.clear();
        const float end = list.ScrollSize();
        for (int i = 0; i <= 2 * SWEEP_FRAMES; ++i) {
            const int step = i <= SWEEP_FRAMES ? i : 2 * SWEEP_FRAMES - i;
            list.SetScrollPosition(end * static_cast<float>(step) / SWEEP_FRAMES);
            const auto before = Bench::Clock::now();
            road.Frame();
            ms.push_back(Bench::Ms(Bench::Clock::now() - before));
        }
    }
    if (ms.empty()) return;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["median_frame_ms"] = sorted[sorted.size() / 2];
    state.counters["heaviest_frame_ms"] = sorted.back();
    state.counters["heaviest_budget_pct"] = sorted.back() / PagesBench::FRAME_BUDGET_MS * 100.0;
    state.counters["scroll_px"] = list.ScrollSize();
}

// The anchor: a frame of the same program, the same canvas attached, nothing on it to change.
void BM_FriendEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_FriendEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The list of 200 friends, swept down and back over 600 frames, the software renderer drawing.
void BM_FriendListSweep200(benchmark::State& state) {
    OpenRoad road;
    auto* page = road->OpenList();
    if (!page || page->CurrentList().size() != FRIENDS)
        return PagesBench::Skip(state, "the list of 200 never loaded");
    Sweep(state, *road, *page->scroller);
}
BENCHMARK(BM_FriendListSweep200)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same list and sweep with plain cells of the same height: what the rows themselves cost.
void BM_FriendPlainCellsSweep200(benchmark::State& state) {
    OpenRoad road;
    auto* page = road->OpenList();
    if (!page) return PagesBench::Skip(state, "the page never loaded");
    Sweep(state, *road, *road->PlainList(*page));
}
BENCHMARK(BM_FriendPlainCellsSweep200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
