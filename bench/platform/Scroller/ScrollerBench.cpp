/*
 * Times headless engine frames of a 10,000-row list that is dragged, dragged while looping, or
 * gliding on inertia. Build restarts the engine and returns a scroller that already has its data
 * source, its loaded data and one finished frame. The timed loops then apply a drag or a velocity
 * and call Application::Step. In between, the scroller asks Rows for sizes and views, and the
 * live_cells counter averages how many views were active per frame.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scroller/Scroller.h"
#include "Tween/Tweens.h"

using namespace Platform::Scroller;

namespace {

class Row : public Engine::Copyable<Row, CellView> {
public:
    int shown = -1;
};

class Rows : public Engine::Behaviour, public IScrollerDataSource {
public:
    CellView* prefab = nullptr;
    int GetNumberOfCells(Scroller&) override { return 10000; }
    // Rows 0, 7, 14 and so on are taller, so positions cannot come from one fixed size: seven rows
    // in a run take 160 + 6 * 120 = 880 px.
    float GetCellViewSize(Scroller&, int dataIndex) override { return dataIndex % 7 == 0 ? 160.0f : 120.0f; }
    CellView* GetCellView(Scroller& scroller, int dataIndex, int) override {
        // The cast holds because Build sets prefab to a Row component; another prefab type here
        // would make it invalid.
        auto* view = static_cast<Row*>(scroller.GetCellView(prefab));
        if (view) view->shown = dataIndex;
        return view;
    }
};

Scroller* Build(bool loop) {
    Engine::Application::Shutdown();
    Engine::Application::SetHeadless(true);
    Platform::Tween::Tweens::Reset();
    auto* go = Engine::GameObject::CreateUI("list");
    go->GetTransform()->AsRect()->SetSizeDelta({640, 1136});
    auto* scroller = go->AddComponent<Scroller>();
    scroller->loop = loop;
    auto* rows = go->AddComponent<Rows>();
    auto* templ = Engine::GameObject::CreateUI("row");
    for (int i = 0; i < 4; ++i)
        Engine::GameObject::CreateUI("part" + std::to_string(i), templ->GetTransform());
    rows->prefab = templ->AddComponent<Row>();
    rows->prefab->cellIdentifier = "row";
    templ->SetActive(false);
    scroller->SetDataSource(rows);
    scroller->ReloadData();
    // One frame runs before the scroller is handed out, which keeps the first frame after loading
    // out of the timed loop.
    Engine::Application::Step();
    return scroller;
}

// One frame at 60 frames per second of a finger dragging the list 25 px per frame (1,500 px/s).
void Scrolled(benchmark::State& state, bool loop) {
    Scroller* scroller = Build(loop);
    scroller->BeginDrag();
    double live = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // The row sizes add up to 1,257,160 px, so at 25 px a frame the end comes after roughly
        // 50,000 frames. Going back to 0 keeps rows entering and leaving; a looping list needs no
        // such jump.
        if (!loop && scroller->ScrollPosition() >= scroller->ScrollSize()) scroller->SetScrollPosition(0);
        scroller->Drag({0, 25});
        Engine::Application::Step();
        live += static_cast<double>(scroller->ActiveCellViews().size());
        ++frames;
    }
    state.counters["live_cells"] = frames ? live / static_cast<double>(frames) : 0.0;
    // About 9.47, the number of 120 px rows that span the 1136 px height, as a yardstick for
    // live_cells.
    state.counters["max_fit"] = 1136.0 / 120.0;
}

void BM_List10000RowsDragged(benchmark::State& state) {
    Scrolled(state, false);
}
BENCHMARK(BM_List10000RowsDragged);

void BM_List10000RowsLoopingDragged(benchmark::State& state) {
    Scrolled(state, true);
}
BENCHMARK(BM_List10000RowsLoopingDragged);

// The same list gliding on inertia after a fling, restarted whenever it stops.
void BM_List10000RowsGliding(benchmark::State& state) {
    Scroller* scroller = Build(false);
    double live = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (scroller->LinearVelocity() == 0.0f) {
            // The 1 px of slack also counts a glide that stopped just short of the end as
            // finished; a new fling from there would have almost no way to go.
            if (scroller->ScrollPosition() >= scroller->ScrollSize() - 1.0f) scroller->SetScrollPosition(0);
            scroller->SetLinearVelocity(6000.0f);
        }
        Engine::Application::Step();
        live += static_cast<double>(scroller->ActiveCellViews().size());
        ++frames;
    }
    state.counters["live_cells"] = frames ? live / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_List10000RowsGliding);

}  // namespace
