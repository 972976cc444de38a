/*
 * Measures the cost of one application frame over a populated scene, of finding objects by
 * interface, and of resuming many coroutines. The first two rebuild the same scene before timing
 * and shut the application down afterwards, since its state is global. The third drives a routine
 * host of its own, without scene objects.
 */
#include <benchmark/benchmark.h>

#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Routine.h"
#include "Core/Transform.h"

using namespace Engine;

namespace {

struct IPageListener {
    virtual ~IPageListener() = default;
    virtual void OnPage() = 0;
};

struct Ticker : Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Quiet : Behaviour, IPageListener {
    int pages = 0;
    void OnPage() override { ++pages; }
};

// Never finishes, so the number of live routines stays constant while timing; they end only when
// their owner stops them.
Routine Loop() {
    for (;;)
        co_await NextFrame{};
}

// 2,000 objects in trees of ten, 300 updating behaviours, 50 running routines, 20 listeners.
void BuildScene() {
    Application::Shutdown();
    Application::SetHeadless(true);
    int tickers = 0, routines = 0, listeners = 0;
    for (int tree = 0; tree < 200; ++tree) {
        auto* root = GameObject::Create("tree" + std::to_string(tree));
        Transform* parent = root->GetTransform();
        for (int i = 0; i < 10; ++i) {
            auto* go = i == 0 ? root : GameObject::Create("node" + std::to_string(i), parent);
            // Even trees get a Ticker on all ten nodes and odd trees on nodes 0, 3, 6 and 9. That
            // makes 14 per pair of trees, so the limit of 300 is reached in tree 42.
            if (tickers < 300 && (i % 3 == 0 || tree % 2 == 0)) {
                auto* t = go->AddComponent<Ticker>();
                ++tickers;
                if (routines < 50 && tree % 4 == 0) {
                    (void)t->StartCoroutine(Loop());
                    ++routines;
                }
            }
            if (listeners < 20 && i == 5 && tree % 10 == 0) {
                go->AddComponent<Quiet>();
                ++listeners;
            }
            // Only odd nodes become parents: nodes 2 and 3 hang under node 1, and 4 and 5 under
            // node 3, which makes each tree six levels deep.
            if (i % 2 == 1) parent = go->GetTransform();
        }
    }
    // One untimed frame, so that first-frame work stays out of the measurements.
    Application::Step();
}

// The frame budget is 16.7 ms; divide the median by it for the share.
void BM_FrameStep(benchmark::State& state) {
    BuildScene();
    for (auto _ : state)
        Application::Step();
    Application::Shutdown();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FindObjectsOfTypeInterface(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) {
        auto found = FindObjectsOfType<IPageListener>();
        benchmark::DoNotOptimize(found.data());
    }
    Application::Shutdown();
}
BENCHMARK(BM_FindObjectsOfTypeInterface)->Unit(benchmark::kMicrosecond);

void BM_ResumeRoutines(benchmark::State& state) {
    Application::Shutdown();
    RoutineHost host;
    for (int i = 0; i < 10000; ++i)
        (void)host.Start(Loop());
    Application::Step();
    for (auto _ : state)
        host.Step(RoutinePhase::Update);
    // Counts one item per routine and step, so the report also shows a rate of routines per
    // second.
    state.SetItemsProcessed(state.iterations() * 10000);
    host.StopAll();
    Application::Shutdown();
}
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
