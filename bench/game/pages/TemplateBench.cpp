/*
 * Times building a registered template under a canvas and destroying it at once, for the home page
 * and for a template that builds nothing. The difference between the two is the cost of the home
 * page's own content. Both go through Instantiate, which keeps the setup and teardown of the
 * engine outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "app/Slot.h"
#include "pages/Features.h"
#include "pages/home/MypageTemplate.h"
#include "ui/WidgetTemplates.h"

namespace {

constexpr const char* EMPTY_TEMPLATE = "bench/empty";

Engine::Transform* SetUpCanvas() {
    Engine::Application::Shutdown();
    Engine::Application::SetHeadless(true);
    Engine::Templates::Reset();
    RegisterWidgetTemplates();
    Page::RegisterFeatures();
    // Registered after the Reset above, which would otherwise drop it.
    Engine::Templates::Register(EMPTY_TEMPLATE, [](Engine::GameObject&) {});
    return Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>()->GetTransform();
}

void TearDown() {
    Slots::ResetAll();
    Engine::Templates::Reset();
    Engine::Application::Shutdown();
}

// Builds the template and takes it down again, once per iteration.
void Instantiate(benchmark::State& state, std::string_view name) {
    auto* canvas = SetUpCanvas();
    for (auto _ : state) {
        auto* root = Engine::Instantiate(name, canvas);
        benchmark::DoNotOptimize(root);
        // The loop steps no frame, so the root is destroyed immediately and the canvas is empty
        // again for the next iteration.
        Engine::Object::DestroyImmediate(root);
    }
    TearDown();
}

void BM_InstantiateHomeTemplate(benchmark::State& state) {
    Instantiate(state, Page::Mypage::MYPAGE_TEMPLATE);
}
BENCHMARK(BM_InstantiateHomeTemplate)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The anchor: the same round trip for a template that builds nothing.
void BM_InstantiateEmptyTemplate(benchmark::State& state) {
    Instantiate(state, EMPTY_TEMPLATE);
}
BENCHMARK(BM_InstantiateEmptyTemplate)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
