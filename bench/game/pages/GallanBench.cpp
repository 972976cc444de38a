#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchRoad.h"
#include "GallanPagesTest.h"
#include "Scroller/Scroller.h"
#include "pages/gallan/GallanMemoryController.h"
#include "pages/gallan/GallanMemoryTemplate.h"
#include "scene/params/GallanParam.h"

namespace {

using Page::Gallan::GallanMemoryController;
using PagesBench::Frames;
using PagesBench::Skip;

// The memory page against the dev server on the content's "gallanMemories", every bundle it asks
// for answered at once, the software renderer drawing each frame.
class Road : public PagesBench::Road<GallanTest::GallanPagesTest> {
public:
    GallanMemoryController* Create(int charaId) {
        auto* root = Engine::Instantiate(Page::Gallan::GALLAN_MEMORY_TEMPLATE, canvas->GetTransform());
        if (!root) return nullptr;
        auto* page = root->GetComponent<GallanMemoryController>();
        auto param = std::make_shared<SceneChangeParam::GallanParam>();
        param->charaId = charaId;
        page->Create(param, "gallan");
        return page;
    }
    bool Interactive(GallanMemoryController& page) {
        return page.isLoadingFinish() && handler.running == 0 && Manager().RequestCount() == 0 &&
               Manager().RunningCount() == 0;
    }
};

std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// The anchor: a frame of the same program with the same canvas, nothing on it to change.
void BM_GallanEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    road = std::make_unique<Road>();
    road->Open();
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_GallanEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// A roster tap's page, from Create to the first interactive frame, every bundle at hand.
void BM_GallanOpenToInteractive(benchmark::State& state) {
    auto& road = Shared();
    if (!road) return Skip(state, "no road");
    for (auto _ : state) {
        Frames frames;
        auto* page = road->Create(1);
        if (!page) {
            state.SkipWithError("no memory page");
            break;
        }
        do {
            frames.Measure(*road);
        } while (!road->Interactive(*page) && frames.count < 600);
        frames.Report(state);
    }
}
BENCHMARK(BM_GallanOpenToInteractive)->Iterations(1)->Unit(benchmark::kMillisecond);

// Next through all twelve characters: each arrival rebuilds the love list and the gauge.
void BM_GallanSwipeTwelve(benchmark::State& state) {
    auto& road = Shared();
    auto* page = Engine::FindObjectOfType<GallanMemoryController>();
    if (!road || !page) return Skip(state, "no memory page (the open benchmark failed)");
    std::vector<double> each;
    Frames frames;
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) {
            page->OnClickNextButton();
            do {
                const auto before = Bench::Clock::now();
                frames.Measure(*road);
                each.push_back(Bench::Ms(Bench::Clock::now() - before));
            } while (page->scroller->IsTweening() && frames.count < 12 * 120);
            frames.Measure(*road);
        }
    }
    frames.Report(state);
    std::sort(each.begin(), each.end());
    state.counters["median_frame_ms"] = each.empty() ? 0.0 : each[each.size() / 2];
    road->Close();
    road.reset();
}
BENCHMARK(BM_GallanSwipeTwelve)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
