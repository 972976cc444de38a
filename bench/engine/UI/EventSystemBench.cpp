/*
 * Times the UI event system on a headless screen of 500 graphics: a bare raycast, a whole frame
 * with a moving finger, and an idle frame to set beside it. BuildScreen makes the same tree for
 * the three benchmarks, so their numbers can be compared. Each one builds its screen before the
 * timed loop and shuts the application down after it, because application and input state belong
 * to the whole process.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Input/Input.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/Mask.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"

using namespace Engine;

namespace {

// Both anchors sit at the parent's centre, so `center` is an offset from there and `size` is the
// full size; the parent's own size adds nothing.
RectTransform* Place(GameObject* go, Vector2 center, Vector2 size) {
    auto* rt = go->GetTransform()->AsRect();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetAnchoredPosition(center);
    rt->SetSizeDelta(size);
    return rt;
}

// A screen of 500 raycast-target graphics: 5 pages (one canvas group each) of 10 masked panels,
// each panel with 5 buttons (image + label) = 50 panel images + 250 button images + 200 labels.
EventSystem* BuildScreen() {
    Application::Shutdown();
    Application::SetHeadless(true);
    Input::Reset();
    auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    int graphics = 0;
    for (int page = 0; page < 5; ++page) {
        auto* pageGo = GameObject::CreateUI("page", canvasGo->GetTransform());
        // The five pages lie on the same spot, so one point is covered by the graphics of every
        // page.
        Place(pageGo, {0, 0}, {1136, 640});
        pageGo->AddComponent<CanvasGroup>();
        for (int panel = 0; panel < 10; ++panel) {
            auto* panelGo = GameObject::CreateUI("panel", pageGo->GetTransform());
            // Centres run from -450 to 450 in steps of 100, so ten panels of width 100 tile -500
            // to 500 without a gap.
            Place(panelGo, {-450.0f + 100.0f * static_cast<float>(panel), 0}, {100, 600});
            panelGo->AddComponent<Image>();
            panelGo->AddComponent<RectMask2D>();
            ++graphics;
            for (int b = 0; b < 5; ++b) {
                auto* buttonGo = GameObject::CreateUI("button", panelGo->GetTransform());
                Place(buttonGo, {0, -240.0f + 120.0f * static_cast<float>(b)}, {90, 100});
                buttonGo->AddComponent<Image>();
                buttonGo->AddComponent<Button>();
                ++graphics;
                // The fifth button of a panel gets no label: 1 panel image + 5 button images + 4
                // labels make 10 graphics, and 50 panels make 500.
                if (graphics < 500 && b < 4) {
                    auto* label = GameObject::CreateUI("label", buttonGo->GetTransform());
                    Place(label, {0, 0}, {80, 30});
                    label->AddComponent<Text>()->SetText("Label");
                    ++graphics;
                }
            }
        }
    }
    Canvas::ForceUpdateCanvases();
    return es;
}

void BM_RaycastAllOver500Graphics(benchmark::State& state) {
    EventSystem* es = BuildScreen();
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        es->RaycastAll({600, 330}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
    Application::Shutdown();
}
BENCHMARK(BM_RaycastAllOver500Graphics);

// One event-system pass with a finger held down and moving: canvas update, raycast, enter/exit,
// drag checks.
void BM_EventSystemPassOneMovingFinger(benchmark::State& state) {
    EventSystem* es = BuildScreen();
    InputEvent down;
    down.kind = InputEvent::Kind::TouchDown;
    down.position = {600, 330};
    Input::QueueEvent(down);
    // This step takes in the touch-down before timing starts, so the loop measures moves only.
    Application::Step();
    float x = 600;
    for (auto _ : state) {
        // The finger climbs by 1 to 701 and then jumps back to 500, so every frame has a new
        // position.
        x = x > 700 ? 500 : x + 1;
        InputEvent move;
        move.kind = InputEvent::Kind::TouchMove;
        move.position = {x, 330};
        Input::QueueEvent(move);
        Application::Step();
    }
    benchmark::DoNotOptimize(es);
    Application::Shutdown();
}
BENCHMARK(BM_EventSystemPassOneMovingFinger);

// The same frame with no input, for the frame loop's own share.
void BM_IdleFrameWithTheSameScreen(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state)
        Application::Step();
    Application::Shutdown();
}
BENCHMARK(BM_IdleFrameWithTheSameScreen);

}  // namespace
