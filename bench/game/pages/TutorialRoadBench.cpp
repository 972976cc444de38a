// A new player's whole tutorial, headless and without screenshots: from the start tap on the title
// to the ordinary home screen, each frame timed, beside an empty frame of the same run.
#include <benchmark/benchmark.h>

#include <time.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchRoad.h"
#include "BenchTime.h"
#include "Core/Application.h"
#include "Net/WebRequestManager.h"
#include "TutorialRoad.h"
#include "pages/home/MypageController.h"
#include "scene/SceneManager.h"

namespace {

using Bench::Clock;
using Bench::Ms;
using PagesBench::FRAME_BUDGET_MS;

class Road : public E2E::TutorialRoad {
public:
    using LoginRoad::api;
    using LoginRoad::BootToTitle;
    using LoginRoad::Diagnose;
    using LoginRoad::StepUntil;
    void TestBody() override {}
    void Open() {
        SetUp();
        takeShots = false;
    }
    void Close() { TearDown(); }
    void Frame() {
        Step();
        auto& manager = Engine::WebRequestManager::Instance();
        if (manager.ActiveCount() > 0) manager.Wait(2);
    }
    static bool InteractiveHome() {
        auto* page = Engine::FindObjectOfType<Page::Mypage::MypageController>();
        return page && page->isLoadingFinish() && Page() == "mypage";
    }
};

// Every frame the engine steps, from its first hook to its last, with the page it showed.
class FrameClock {
public:
    struct Frame {
        double ms;
        std::string page;
    };
    FrameClock() {
        _begin = Engine::Application::AddFrameHook(
            Engine::FramePhase::Input, [this] { _began = Clock::now(); }, -1000000);
        _end = Engine::Application::AddFrameHook(
            Engine::FramePhase::Render,
            [this] {
                const double ms = Ms(Clock::now() - _began);
                frames.push_back({ms, ms > FRAME_BUDGET_MS / 2 ? Shown() : std::string()});
                if (ms > 25) {
                    timespec ts;
                    clock_gettime(CLOCK_MONOTONIC, &ts);
                    const double end = ts.tv_sec + ts.tv_nsec / 1e9;
                    std::fprintf(stderr, "HEAVY %.2f ms %s window %.6f,%.6f\n", ms, Shown().c_str(),
                                 end - ms / 1000.0, end);
                }
            },
            1000000);
    }
    ~FrameClock() {
        Engine::Application::RemoveFrameHook(_begin);
        Engine::Application::RemoveFrameHook(_end);
    }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    std::vector<Frame> frames;

private:
    // The page on screen, or the one a running change leads to.
    static std::string Shown() {
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        auto* controller = scenes ? scenes->prefabSceneController() : nullptr;
        const auto& last = controller ? controller->latestTransitionParam : nullptr;
        const std::string name = last ? last->sceneName : std::string();
        return scenes && scenes->isProgressing() ? "the change to " + name : name;
    }
    int _begin = 0, _end = 0;
    Clock::time_point _began;
};

std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// The anchor: a frame of the same program on the title, nothing on it to change.
void BM_TutorialRoadEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    road = std::make_unique<Road>();
    road->Open();
    if (!road->BootToTitle()) return PagesBench::Skip(state, "no title page");
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_TutorialRoadEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The start tap to the first interactive frame of the ordinary home: frames, wall time and the
// dev server's calls, against the same frames at 60 per second; the main thread's processor time
// beside the wall time; the three heaviest frames with their pages, and how many frames went over
// the budget.
void BM_TutorialRoadStartTapToHome(benchmark::State& state) {
    auto& road = Shared();
    if (!road) return PagesBench::Skip(state, "no road (the anchor did not run)");
    for (auto _ : state) {
        const std::size_t callsBefore = road->api.Calls().size();
        FrameClock clock;
        const auto start = Clock::now();
        const double cpuStart = Bench::ThreadCpuMs();
        const bool home =
            road->FromStartTap() && road->StepUntil([] { return Road::InteractiveHome(); }, 6000);
        const double wall = Ms(Clock::now() - start);
        const double cpu = Bench::ThreadCpuMs() - cpuStart;
        if (!home) {
            std::fprintf(stderr, "stopped at: %s\n%s\n", road->failed.c_str(), road->Diagnose().c_str());
            state.SkipWithError("the road did not reach the home screen");
            break;
        }
        auto frames = clock.frames;
        const double atSixty = static_cast<double>(frames.size()) * FRAME_BUDGET_MS;
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["wall_ms"] = wall;
        // The main thread's processor time; the rest of the wall time it waited (on the dev
        // server's answers, on the machine).
        state.counters["cpu_ms"] = cpu;
        state.counters["waiting_ms"] = wall - cpu;
        state.counters["road_at_60fps_ms"] = atSixty;
        state.counters["wall_pct_of_60fps"] = wall / atSixty * 100.0;
        state.counters["requests"] = static_cast<double>(road->api.Calls().size() - callsBefore);
        state.counters["frames_over_budget"] = static_cast<double>(std::count_if(
            frames.begin(), frames.end(), [](const auto& f) { return f.ms > FRAME_BUDGET_MS; }));
        std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
        for (std::size_t i = 0; i < 3 && i < frames.size(); ++i) {
            state.counters["heaviest" + std::to_string(i + 1) + "_ms"] = frames[i].ms;
            std::fprintf(stderr, "heaviest frame %zu: %.2f ms on %s\n", i + 1, frames[i].ms,
                         frames[i].page.c_str());
        }
    }
    road->Close();
}
BENCHMARK(BM_TutorialRoadStartTapToHome)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
