#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Input/Input.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "app/AC.h"
#include "masterdata/records/DTOTips.h"
#include "ui/FacadeBundles.h"
#include "ui/UIPresenter.h"

namespace {

using namespace Engine;

constexpr double FRAME_BUDGET = 1.0 / 60.0;
constexpr int BATCH = 300;

int pending = 0;

void Build(bool overlay) {
    Application::Shutdown();
    Application::SetHeadless(true);
    Input::Reset();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    FacadeBundles::SetPendingDownloads([] { return pending; });
    pending = BATCH;
    if (overlay) {
        AC::ShowDownloadProgress();
        DTO::DTOTips a;
        a.id = 1;
        a.image = "tips_01";
        a.description = "ビギナーチャレンジをクリアして\\nごほうびをもらおう！";
        DTO::DTOTips b = a;
        b.id = 2;
        AC::ShowTipsPopup(std::vector<DTO::DTOTips>{a, b}, {});
    }
    for (int i = 0; i < 3; ++i)
        Application::Step();
}

// One frame per iteration while a batch of 300 bundles drains, one bundle every other frame.
void RunFrames(benchmark::State& state, bool overlay) {
    Build(overlay);
    const auto start = std::chrono::steady_clock::now();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 2 == 0 && pending > 0) --pending;
        if (pending == 0) pending = BATCH;
        Application::Step();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["budget_pct"] = seconds / static_cast<double>(state.iterations()) / FRAME_BUDGET * 100.0;
    AC::ResetOverlays();
    UIPresenter::Uninstall();
    FacadeBundles::SetPendingDownloads({});
    Application::Shutdown();
}

void BM_EmptyFrameWhileDownloading(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_EmptyFrameWhileDownloading)->Iterations(600);

void BM_DownloadOverlayAndTipsFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_DownloadOverlayAndTipsFrame)->Iterations(600);

}  // namespace
