/*
 * Times canvas updates over a list of 150 labels in nested layout groups, once with nothing
 * changed and once with one label changed before each update. Both benchmarks build the list, note
 * the process-wide rebuild count, run their loop and report the difference beside the time. The
 * counter shows whether a change in time comes from more layout work or from the cost of each
 * rebuild.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/Canvas.h"
#include "UI/ContentSizeFitter.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/LayoutRebuilder.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"

using namespace Engine;

namespace {

// A list page: a fitted column of 50 rows, each a row group of three labels (200 layout
// elements under 51 groups and one fitter).
std::vector<Text*> BuildList() {
    Application::Shutdown();
    Application::SetHeadless(true);
    auto* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    auto* content = GameObject::CreateUI("content", canvas->GetTransform());
    // The height starts at 0 because the fitter below sets it from the column's preferred height;
    // only the width of 600 is fixed.
    content->GetTransform()->AsRect()->SetSizeDelta({600, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->spacing = 4;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Text*> labels;
    for (int r = 0; r < 50; ++r) {
        auto* row = GameObject::CreateUI("row", content->GetTransform());
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 8;
        for (int c = 0; c < 3; ++c) {
            auto* text = GameObject::CreateUI("label", row->GetTransform())->AddComponent<Text>();
            text->fontSize = 20;
            text->SetText("ユーザー " + std::to_string(r * 3 + c));
            labels.push_back(text);
        }
    }
    Canvas::ForceUpdateCanvases();
    return labels;
}

// Layout roots rebuilt per update: 0 when unchanged canvases are skipped.
void ReportRebuilds(benchmark::State& state, std::uint64_t before) {
    // kAvgIterations divides the difference by the iteration count: 100 rebuilds over 100 updates
    // are reported as 1.
    state.counters["rebuilds"] = benchmark::Counter(
        static_cast<double>(LayoutRebuilder::RebuildCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_CanvasUpdateWithUnchangedLayouts(benchmark::State& state) {
    BuildList();
    // Read after BuildList, whose own forced update would otherwise count as a rebuild of the
    // loop.
    std::uint64_t before = LayoutRebuilder::RebuildCount();
    for (auto _ : state)
        Canvas::ForceUpdateCanvases();
    ReportRebuilds(state, before);
    Application::Shutdown();
}
BENCHMARK(BM_CanvasUpdateWithUnchangedLayouts);

void BM_CanvasUpdateAfterOneLabelChanged(benchmark::State& state) {
    auto labels = BuildList();
    std::uint64_t before = LayoutRebuilder::RebuildCount();
    // i % 150 picks the label and i / 150 the pass: 0 to 149 set the long text, 150 to 299 the
    // short one, then the long one again.
    int i = 0;
    for (auto _ : state) {
        // Each visit of a label gives it the other text, so every update has a real change.
        labels[static_cast<std::size_t>(i % 150)]->SetText((i / 150) % 2 ? "短い"
                                                                         : "ずっと長いラベルの文字列");
        ++i;
        Canvas::ForceUpdateCanvases();
    }
    ReportRebuilds(state, before);
    Application::Shutdown();
}
BENCHMARK(BM_CanvasUpdateAfterOneLabelChanged);

}  // namespace
