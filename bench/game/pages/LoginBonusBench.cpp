#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "BenchRoad.h"
#include "BenchTime.h"
#include "Input/Input.h"
#include "LoginRoad.h"
#include "Render/RenderSystem.h"
#include "UI/InputSimulator.h"
#include "front/AppliAPIManager.h"
#include "pages/Features.h"
#include "pages/loginbonus/LoginBonusBoard.h"
#include "pages/loginbonus/LoginBonusController.h"
#include "pages/loginbonus/LoginBonusPanel.h"
#include "ui/Popup.h"
#include "ui/WidgetTemplates.h"

namespace {

using Bench::Clock;
using Bench::Ms;
using Page::LoginBonus::LoginBonusController;
using Page::LoginBonus::LoginBonusPanel;
using PagesBench::FRAME_BUDGET_MS;

// Four bonuses at once (birthday, beginner, limited, daily: some forty bundles), from the title's
// login against the dev server and the built content, the software renderer drawing each frame.
constexpr const char* FOUR_BONUSES = R"({"Birthday":[{"id":1,"masterId":3,"day":1}],)"
                                     R"("Beginner":[{"id":2,"masterId":4,"day":3}],)"
                                     R"("Limited":[{"id":3,"masterId":2,"day":5}],)"
                                     R"("Daily":[{"id":4,"masterId":1,"day":3}]})";

class Road : public PagesBench::Road<PagesTest::LoginRoad> {
public:
    using LoginRoad::Diagnose;
    bool ToTitle() {
        if (!api.LoadGameData(CONTENT_MASTER).Ok() || !api.LoadApiContent(CONTENT_API).Ok()) return false;
        if (!api.SetNewPlayerState("tutorialDone").Ok()) return false;
        const std::string id = RegisterPlayer();
        if (id.empty() || !api.SetLoginBonus(id, std::string(FOUR_BONUSES)).Ok()) return false;
        if (!BootToTitle()) return false;
        DownloadInitialBundles();
        return true;
    }
    static LoginBonusPanel* Shown() {
        auto* page = Engine::FindObjectOfType<LoginBonusController>();
        if (!page) return nullptr;
        for (auto* panel : page->Panels())
            if (panel->GetGameObject()->ActiveInHierarchy()) return panel;
        return nullptr;
    }
};

std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// The anchor: a frame of the same program with nothing on the canvas to change.
void BM_LoginBonusEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    road = std::make_unique<Road>();
    road->Open();
    for (int i = 0; i < 10; ++i)
        Road::Step();
    double heaviest = 0.0;
    for (auto _ : state) {
        const auto before = Clock::now();
        Road::Step();
        heaviest = std::max(heaviest, Ms(Clock::now() - before));
    }
    state.counters["heaviest_frame_ms"] = heaviest;
}
BENCHMARK(BM_LoginBonusEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From the login to the first panel on screen: the frames after the page was asked for (bars,
// sound, forty bundles from the cache) and the heaviest of them.
void BM_LoginBonusToFirstPanel(benchmark::State& state) {
    auto& road = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        if (!road) {
            road = std::make_unique<Road>();
            road->Open();
        }
        const bool ready = road->ToTitle();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the road to the title failed");
            break;
        }
        AC::Instance()->UserLogin();
        int frames = 0, pageFrames = 0;
        double heaviest = 0.0;
        while (!Road::Shown() && frames < 6000) {
            const bool asked = Engine::FindObjectOfType<LoginBonusController>() != nullptr;
            const auto before = Clock::now();
            road->Frame();
            const double ms = Ms(Clock::now() - before);
            if (asked) {
                ++pageFrames;
                heaviest = std::max(heaviest, ms);
            }
            ++frames;
        }
        state.counters["frames_from_login"] = frames;
        state.counters["frames_from_page"] = pageFrames;
        state.counters["heaviest_page_frame_ms"] = heaviest;
        if (!Road::Shown()) {
            fprintf(stderr, "%s\n", road->Diagnose().c_str());
            state.SkipWithError("no panel came");
        }
    }
}
BENCHMARK(BM_LoginBonusToFirstPanel)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every panel played to its end (typing, the push and its turning glow, the blinking prompt, the
// strip, the popups), each ended by the back key: the heaviest frame against the budget.
void BM_LoginBonusPresentation(benchmark::State& state) {
    auto& road = Shared();
    if (!road || !Road::Shown()) {
        state.SkipWithError("no panel (the first-panel benchmark failed)");
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state) {
        double heaviest = 0.0, total = 0.0;
        int frames = 0, over = 0, panels = 0;
        auto measured = [&] {
            const auto before = Clock::now();
            road->Frame();
            const double ms = Ms(Clock::now() - before);
            heaviest = std::max(heaviest, ms);
            total += ms;
            over += ms > FRAME_BUDGET_MS ? 1 : 0;
            ++frames;
        };
        while (Road::Shown() && frames < 20000) {
            auto* panel = Road::Shown();
            auto* board = dynamic_cast<Page::LoginBonus::LoginBonusBoard*>(panel);
            if ((board && board->_completeAll) || !Popup::popupList().empty()) {
                // Let the prompt blink a while before the key.
                for (int i = 0; i < 60; ++i)
                    measured();
                Engine::InputSimulator sim;
                sim.KeyPress(Engine::KeyCode::Escape);
                ++panels;
            }
            measured();
        }
        state.counters["panels"] = panels;
        state.counters["frames"] = frames;
        state.counters["mean_frame_ms"] = frames ? total / frames : 0.0;
        state.counters["heaviest_frame_ms"] = heaviest;
        state.counters["heaviest_budget_pct"] = heaviest / FRAME_BUDGET_MS * 100.0;
        state.counters["frames_over_budget"] = over;
    }
    road->Close();
    road.reset();
}
BENCHMARK(BM_LoginBonusPresentation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
