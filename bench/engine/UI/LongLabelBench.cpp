#include <benchmark/benchmark.h>

#include <string>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Render/RenderSystem.h"
#include "UI/Canvas.h"
#include "UI/Text.h"

using namespace Engine;

namespace {

constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;
constexpr std::size_t LONG_BYTES = std::size_t{8} << 20;

// One label on a screen of the design size, drawn by the software renderer.
Text* BuildLabel() {
    Application::Shutdown();
    Application::SetHeadless(true);
    auto* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    auto* go = GameObject::CreateUI("label", root->GetTransform());
    go->GetTransform()->AsRect()->SetSizeDelta({800, 400});
    auto* text = go->AddComponent<Text>();
    text->fontSize = 20;
    text->SetColor(Color::white());
    return text;
}

bool Attach() {
    RenderOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    return static_cast<bool>(RenderSystem::Attach(options));
}

// A frame whose label is given a new text: `bytes` of Japanese text and a counter, so every
// frame lays out and draws it again, as a page that shows a server's text would.
void LabelFrames(benchmark::State& state, std::size_t bytes) {
    Text* text = BuildLabel();
    if (!Attach()) return state.SkipWithError("no renderer (font missing?)");
    std::string body;
    while (body.size() < bytes)
        body += "お知らせ本文 ";
    int frame = 0;
    for (auto _ : state) {
        text->SetText(std::to_string(++frame) + body);
        Canvas::ForceUpdateCanvases();
        RenderSystem::RenderNow();
    }
    state.counters["kept_bytes"] = static_cast<double>(text->GetText().size());
    RenderSystem::Detach();
    Application::Shutdown();
}

// A label sent 8 MiB of text.
void BM_FrameWithAnEightMegabyteLabel(benchmark::State& state) {
    LabelFrames(state, LONG_BYTES);
}
BENCHMARK(BM_FrameWithAnEightMegabyteLabel)->Unit(benchmark::kMillisecond);

// Anchors of the same run: a label with one line of text, and the same screen without a label.
void BM_FrameWithAOneLineLabel(benchmark::State& state) {
    LabelFrames(state, 40);
}
BENCHMARK(BM_FrameWithAOneLineLabel)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state) {
    BuildLabel();
    if (!Attach()) return state.SkipWithError("no renderer (font missing?)");
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        RenderSystem::RenderNow();
    }
    RenderSystem::Detach();
    Application::Shutdown();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
