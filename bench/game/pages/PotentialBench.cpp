#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "BenchRoad.h"
#include "CardPagesFixture.h"
#include "Render/RenderSystem.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/cards/PotentialBlockMng.h"
#include "pages/cards/PotentialController.h"
#include "scene/params/PotentialParam.h"

namespace {

using Page::CardTop::PotentialController;
using PagesBench::Frames;

// The "growth" player, whose card 9 is a ★3 card (8 blocks, 40 cells) with a closed board; the
// server holds diamonds enough for every open.
class GrowthFixture : public CardPagesTest::CardPagesFixture {
protected:
    std::string PlayerState() const override { return "growth"; }
};

class Road : public PagesBench::Road<GrowthFixture> {
public:
    using CardPagesFixture::PageTemplate;
    using CardPagesFixture::ServeBuiltBundles;
    PotentialController* OpenBoard(std::shared_ptr<SceneChangeParam::PotentialParam> param) {
        return PageTest::Open<PotentialController>("potential", std::move(param));
    }
    // Diamonds for every open and card 9's board closed again, on the server and in the model.
    void Reset(int free) {
        api.EditGameState(playerId, [free](Tools::DevGameState& state) {
            state.user["Currency"][0]["free"] = free;
            for (auto& card : state.user["Card"])
                if (card.value("id", 0) == 9) card["flagPotential"] = 0;
        });
        for (auto& currency : LocalData::User->Currency)
            if (currency) currency->free = free;
        if (auto card = Board()) {
            card->flagPotential = 0;
            card->Load(true);
        }
    }
    bool Drawn(bool drawn) {
        if (!drawn) {
            Engine::RenderSystem::Detach();
            return true;
        }
        return static_cast<bool>(PagesTest::AttachCanvas());
    }
    std::shared_ptr<Card> Board() {
        for (const auto& card : LocalData::User->Card)
            if (card && card->id == 9) return card;
        return nullptr;
    }
};

std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// The anchor: a frame of the same program with nothing to change. Argument: 0 headless, 1 drawn.
void BM_PotentialEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    if (!road) {
        road = std::make_unique<Road>();
        road->Open();
        road->ServeBuiltBundles();
    }
    road->Drawn(state.range(0) == 1);
    for (int i = 0; i < 10; ++i)
        road->Frame();
    Frames frames;
    for (auto _ : state)
        frames.Measure(*road);
    frames.Report(state);
}
BENCHMARK(BM_PotentialEmptyFrameAnchor)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The board of a ★3 card from its creation to the end of the start animation, then three cells
// opened back to back (cell 1, then 2 and 4 as they unlock) to the end of their animations.
// Argument: 0 headless, 1 drawn.
void BM_PotentialBoardOpenThreeCells(benchmark::State& state) {
    auto& road = Shared();
    if (!road) return PagesBench::Skip(state, "no road (the anchor did not run)");
    road->Drawn(state.range(0) == 1);
    for (auto _ : state) {
        state.PauseTiming();
        road->Reset(5000);
        auto param = std::make_shared<SceneChangeParam::PotentialParam>();
        param->card = road->Board();
        // The harness finds the page's template in the content index (read once per process):
        // the client knows it from the bundle, so that lookup is left out of the opening frame.
        (void)Road::PageTemplate("potential");
        state.ResumeTiming();
        Frames start, opens;
        const auto before = Bench::Clock::now();
        const double cpuBefore = Bench::ThreadCpuMs();
        auto* page = road->OpenBoard(param);
        if (!page) return PagesBench::Skip(state, "the board did not open");
        // The frame that builds the page from its template and runs its Create.
        const double openMs = Bench::Ms(Bench::Clock::now() - before);
        const double openCpuMs = Bench::ThreadCpuMs() - cpuBefore;
        // The blocks come one a frame until the page is loaded; then the start animation.
        for (int i = 0; i < 100 && !page->isLoadingFinish(); ++i)
            start.Measure(*road);
        for (int i = 0; i < 60; ++i)
            start.Measure(*road);
        auto* block = page->blockMngList.empty() ? nullptr : page->blockMngList[0].Get();
        if (!block) return PagesBench::Skip(state, "no block");
        for (const int position : {1, 2, 4}) {
            const int before = page->OpensAnimated();
            for (const auto& cell : (*page->card->potentialMassList).at(1))
                if (cell.position == position) block->OpenMassByDia(cell);
            for (int i = 0; i < 400 && page->OpensAnimated() == before; ++i)
                opens.Measure(*road);
            // The stat count-up and the figure's motion after the open.
            for (int i = 0; i < 40; ++i)
                opens.Measure(*road);
        }
        state.counters["open_frame_ms"] = openMs;
        state.counters["open_frame_cpu_ms"] = openCpuMs;
        state.counters["start_heaviest_frame_ms"] = start.heaviest;
        state.counters["opens_heaviest_frame_ms"] = opens.heaviest;
        state.counters["opens_heaviest_frame_cpu_ms"] = opens.heaviestCpu;
        state.counters["start_heaviest_frame_cpu_ms"] = start.heaviestCpu;
        state.counters["start_frames"] = start.count;
        state.counters["opens_frames"] = opens.count;
        state.counters["heaviest_budget_pct"] =
            std::max({openMs, start.heaviest, opens.heaviest}) / PagesBench::FRAME_BUDGET_MS * 100.0;
        state.counters["heaviest_cpu_budget_pct"] =
            std::max({openCpuMs, start.heaviestCpu, opens.heaviestCpu}) / PagesBench::FRAME_BUDGET_MS * 100.0;
        state.counters["opened"] = page->OpensAnimated();
        state.PauseTiming();
        Engine::Object::DestroyImmediate(page->GetGameObject());
        road->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PotentialBoardOpenThreeCells)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PotentialRoadClose(benchmark::State& state) {
    for (auto _ : state) {
    }
    if (auto& road = Shared()) {
        road->Close();
        road.reset();
    }
}
BENCHMARK(BM_PotentialRoadClose)->Iterations(1);

}  // namespace
