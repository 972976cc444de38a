#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "AllocationCount.h"
#include "BenchTime.h"
#include "LoginRoad.h"
#include "net/api/front/AppliAPIManager.h"
#include "pages/home/MypageController.h"
#include "pages/home/MypageTemplate.h"
#include "pages/home/PresentTemplate.h"
#include "scene/SceneManager.h"
#include "ui/WidgetTemplates.h"

namespace {

using Bench::Clock;
using Bench::Ms;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

// The login road of the tests, driven from a benchmark: a returning player against the dev
// server and the built content, headless.
class Road : public PagesTest::LoginRoad {
public:
    using LoginRoad::Step;
    void TestBody() override {}
    void Open() {
        SetUp();
        AC::ResetOverlays();
        RegisterWidgetTemplates();
        Page::Mypage::RegisterMypageTemplate();
        Page::PresentBox::RegisterPresentTemplate();
    }
    void Close() {
        AppliAPIManager::Reset();
        AC::ResetOverlays();
        TearDown();
    }
    // Title page, first-run download, all but the last login.
    bool ToLogin() {
        const std::string id = RegisterPlayer();
        if (id.empty() || !api.SetTutorialAt(id, "2031-01-01 00:00:00")) return false;
        api.EditHome(id, [](Tools::DevHomeState& home) {
            for (int i = 0; i < 3; ++i)
                home.AddPresent({{"kindId", 10}, {"assetId", 4}});
            for (int i = 0; i < 3; ++i)
                home.banners.push_back({{"imageUrl", ""}, {"transition", "gacha_top"}});
        });
        auto* top = BootToTitle();
        return top && TakeFirstDownload(*top);
    }
    static bool Interactive() {
        auto* page = Engine::FindObjectOfType<Page::Mypage::MypageController>();
        if (!page || !page->isLoadingFinish()) return false;
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        return !scenes || !scenes->isProgressing();
    }
    // One frame, then what the tests' stepping does: a short wait for loopback answers.
    void Frame() {
        Step();
        auto& manager = Engine::WebRequestManager::Instance();
        if (manager.ActiveCount() > 0) manager.Wait(2);
    }
};

// One road for the process: the login is measured on it, then the idling home screen it left.
std::unique_ptr<Road>& Shared() {
    static std::unique_ptr<Road> road;
    return road;
}

// From the last "user/login" to the first interactive home frame: frames, wall time and the
// heaviest frame (its loopback waits included).
void BM_LoginToInteractiveHome(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto& road = Shared();
        road = std::make_unique<Road>();
        road->Open();
        const bool ready = road->ToLogin();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the road to the login failed");
            break;
        }
        const auto start = Clock::now();
        AC::Instance()->UserLogin();
        int frames = 0;
        double heaviest = 0.0;
        while (!Road::Interactive() && frames < 6000) {
            const auto before = Clock::now();
            road->Frame();
            heaviest = std::max(heaviest, Ms(Clock::now() - before));
            ++frames;
        }
        const double total = Ms(Clock::now() - start);
        state.counters["frames"] = frames;
        state.counters["wall_ms"] = total;
        state.counters["heaviest_frame_ms"] = heaviest;
        state.counters["heaviest_budget_pct"] = heaviest / FRAME_BUDGET_MS * 100.0;
        if (!Road::Interactive()) state.SkipWithError("the home screen never became interactive");
    }
}
BENCHMARK(BM_LoginToInteractiveHome)->Iterations(1)->Unit(benchmark::kMillisecond);

double RunFrames(benchmark::State& state) {
    const std::size_t before = Bench::AllocationCount();
    const auto start = Clock::now();
    for (auto _ : state)
        Road::Step();
    const double ms = Ms(Clock::now() - start);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::AllocationCount() - before) / frames;
    state.counters["budget_pct"] = ms / frames / FRAME_BUDGET_MS * 100.0;
    return ms;
}

// The home screen the login left, after its opening has settled: header counting, banners,
// the character waiting for its next line. First with the software renderer drawing every
// frame, then headless (no drawing), as a phone-less run would.
void BM_IdleHomeScreenDrawn(benchmark::State& state) {
    auto& road = Shared();
    if (!road || !Road::Interactive()) {
        state.SkipWithError("no home screen (the login benchmark failed)");
        for (auto _ : state) {
        }
        return;
    }
    for (int i = 0; i < 120; ++i)
        road->Frame();
    RunFrames(state);
}
BENCHMARK(BM_IdleHomeScreenDrawn)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_IdleHomeScreenHeadless(benchmark::State& state) {
    auto& road = Shared();
    if (!road || !Road::Interactive()) {
        state.SkipWithError("no home screen (the login benchmark failed)");
        for (auto _ : state) {
        }
        return;
    }
    Engine::RenderSystem::Detach();
    for (int i = 0; i < 60; ++i)
        road->Frame();
    RunFrames(state);
    road->Close();
    road.reset();
}
BENCHMARK(BM_IdleHomeScreenHeadless)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_IdleEmptyAppDrawn(benchmark::State& state) {
    Road road;
    road.Open();
    RunFrames(state);
    road.Close();
}
BENCHMARK(BM_IdleEmptyAppDrawn)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The anchors: the same application with no page at all, drawn (above) and headless.
void BM_IdleEmptyAppHeadless(benchmark::State& state) {
    Road road;
    road.Open();
    Engine::RenderSystem::Detach();
    RunFrames(state);
    road.Close();
}
BENCHMARK(BM_IdleEmptyAppHeadless)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
