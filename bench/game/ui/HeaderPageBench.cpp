/*
 * Times headless UI frames at three sizes: a bare canvas, the header alone, and the header with a
 * footer and 60 icons. Build sets up the chosen contents and RunFrames steps them, turning elapsed
 * time and allocations into per-frame figures. The bare canvas is the baseline for the other two.
 * The clock and the player data are set to constants first, so each run starts from the same page.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "AllocationCount.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Input/Input.h"
#include "Time/Clock.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "net/api/GameDateTime.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderPlayer.h"
#include "ui/icon/Icon.h"

namespace {

using namespace Engine;
using namespace Components;

const DateTime NOW{2030, 5, 1, 12, 0, 0};
constexpr double FRAME_BUDGET = 1.0 / 60.0;

class Player : public IHeaderPlayer {
public:
    int Level() const override { return 30; }
    int experience() const override { return 1500; }
    int TotalExp() const override { return 1000; }
    int NextLevelExp() const override { return 2000; }
    int TotalDiamond() const override { return 1200; }
    int story() const override { return 3; }
    const std::string& actionRecoveryAt() const override { return apAt; }
    int actionStock() const override { return 0; }
    int MaxAction() const override { return 60; }
    const std::string& battleRecoveryAt() const override { return bpAt; }
    int battleStock() const override { return 0; }
    int MaxBattle() const override { return 5; }
    Event<>& UpdateDelegate() override { return updated; }
    // Two hours and one hour after NOW, with both stocks at 0. The countdowns so have far more
    // left than the 10 seconds that 600 frames make at 60 fps.
    std::string apAt = "2030-05-01 14:00:00";
    std::string bpAt = "2030-05-01 13:00:00";
    Event<> updated;
};

// Installed by pointer, so it lives at namespace scope and outlasts the header that reads it.
Player player;

// Each value adds to the one before: FullPage has the header too.
enum class Contents { Empty, HeaderOnly, FullPage };

void Build(Contents contents) {
    Application::Shutdown();
    Application::SetHeadless(true);
    Input::Reset();
    Clock::SetNow(NOW);
    Zelvin::Game::GameDateTime::Reset(NOW);
    // The clock and the player are in place before the header is instantiated, so its first frame
    // already has its data.
    IHeaderPlayer::Install(&player);
    HeaderItem::Interval().Install([](int) { return 3; }).Release();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    if (contents != Contents::Empty) {
        Header::RegisterTemplate();
        Instantiate(Header::TEMPLATE, canvas->GetTransform())
            ->GetComponent<Header>()
            ->ChangeType(HeaderType::Normal);
    }
    if (contents == Contents::FullPage) {
        Footer::RegisterTemplate();
        Instantiate(Footer::TEMPLATE, canvas->GetTransform());
        // 60 icons from the icon template, each showing an item with a count.
        Icon::RegisterTemplate();
        for (int i = 0; i < 60; ++i) {
            auto* icon = InstantiateAs<Icon>(Icon::TEMPLATE, canvas->GetTransform());
            auto* rt = icon->GetTransform()->AsRect();
            rt->SetAnchorMin({0.0f, 0.0f});
            rt->SetAnchorMax({0.0f, 0.0f});
            // Ten icons to a row, by integer division: i = 37 is column 7, row 3, at (760, 380).
            // Equal anchors in the corner make these offsets from the corner.
            rt->SetAnchoredPosition({60.0f + 100.0f * static_cast<float>(i % 10), 140.0f + 80.0f * (i / 10)});
            icon->SetScale(0.6f);
            icon->Create(4, 5, i + 1, 0, 0);
        }
    }
    for (int i = 0; i < 3; ++i)
        Application::Step();
}

// One frame per iteration; the figure to read is time per frame against 16.7 ms, and the
// allocations per frame in the steady state.
void RunFrames(benchmark::State& state, Contents contents) {
    Build(contents);
    // Counted from after Build, so only the steps' allocations are divided: 1,200 over 600 frames
    // would read as 2.
    const std::size_t before = Bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        Application::Step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::AllocationCount() - before) / frames;
    state.counters["budget_pct"] = seconds / frames / FRAME_BUDGET * 100.0;
    // The objects go first and the player pointer after them, so nothing on the page outlives its
    // data source.
    Application::Shutdown();
    IHeaderPlayer::Install(nullptr);
}

void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, Contents::Empty);
}
BENCHMARK(BM_EmptyFrame)->Iterations(600);

void BM_HeaderCountingDown(benchmark::State& state) {
    RunFrames(state, Contents::HeaderOnly);
}
BENCHMARK(BM_HeaderCountingDown)->Iterations(600);

void BM_PageWithHeaderFooterAnd60Icons(benchmark::State& state) {
    RunFrames(state, Contents::FullPage);
}
BENCHMARK(BM_PageWithHeaderFooterAnd60Icons)->Iterations(600);

}  // namespace
