#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "DirectDraw.h"
#include "Render/RenderDevice.h"
#include "Render/RenderSystem.h"
#include "Render/TextRenderer.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Text.h"

using namespace Engine;

namespace {

constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;

// A busy screen: 500 images of mixed sizes cut from one shared atlas, and 100 labels. `native`:
// every image at its sprite's own size (16 to 128 pixels, as icons and buttons are drawn);
// otherwise stretched to 24 to 143 pixels (almost every image scaled).
void BuildScreen(bool native) {
    Application::Shutdown();
    Application::SetHeadless(true);
    auto atlas = std::make_shared<Texture2D>(512, 512, "atlas");
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            atlas->SetPixel32(
                x, y, Color32{static_cast<std::uint8_t>(x / 2), static_cast<std::uint8_t>(y / 2), 128, 255});
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 16; ++i) {
        const float size = 16.0f + 16.0f * static_cast<float>(i % 8);
        sprites.push_back(Sprite::Create(
            atlas, Rect{static_cast<float>((i % 4) * 128), static_cast<float>((i / 4) * 128), size, size},
            {0.5f, 0.5f}));
    }
    auto* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    auto place = [&](const std::string& name, float x, float y, float w, float h) {
        auto* go = GameObject::CreateUI(name, root->GetTransform());
        auto* rt = go->GetTransform()->AsRect();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return go;
    };
    for (int i = 0; i < 500; ++i) {
        const auto& sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
        const float size = native ? sprite->Rect().width : 24.0f + static_cast<float>((i * 37) % 120);
        auto* image = place("image" + std::to_string(i), static_cast<float>((i * 53) % WIDTH),
                            static_cast<float>((i * 97) % HEIGHT), size, size)
                          ->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetColor(Color{1, 1, 1, i % 3 == 0 ? 0.7f : 1.0f});
    }
    for (int i = 0; i < 100; ++i) {
        auto* text = place("text" + std::to_string(i), static_cast<float>(60 + (i % 10) * 110),
                           static_cast<float>(20 + (i / 10) * 62), 200, 30)
                         ->AddComponent<Text>();
        text->fontSize = 20;
        text->SetColor(Color::white());
        text->SetText(i % 2 ? "所持ダイヤ " + std::to_string(i * 100)
                            : "Lv." + std::to_string(i) + " カード");
    }
    Canvas::ForceUpdateCanvases();
}

bool Attach() {
    RenderOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    return static_cast<bool>(RenderSystem::Attach(options));
}

// The whole drawing of the screen through the tree: walk, sorting, clipping, meshes, text. The
// 100 labels do not change, so after the first frame no glyph run should be rasterised again.
void BM_ScreenThroughTree(benchmark::State& state) {
    BuildScreen(state.range(0) != 0);
    if (!Attach()) return state.SkipWithError("no renderer (font missing?)");
    RenderSystem::RenderNow();
    const auto before = RenderSystem::Text()->Rasterisations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        RenderSystem::RedrawAll();
        ++frames;
    }
    state.counters["rasterisations_per_frame"] =
        static_cast<double>(RenderSystem::Text()->Rasterisations() - before) / static_cast<double>(frames);
    RenderSystem::Detach();
    Application::Shutdown();
}
BENCHMARK(BM_ScreenThroughTree)->ArgName("native")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The anchor: the SDL draws of one frame of that screen (recorded) made again on the same
// renderer directly. `rectangleCopies` off records every quad as triangles.
void DirectCalls(benchmark::State& state, bool rectangleCopies) {
    BuildScreen(state.range(0) != 0);
    if (!Attach()) return state.SkipWithError("no renderer (font missing?)");
    RenderSystem::Device()->SetRectangleCopies(rectangleCopies);
    const auto direct = Bench::DirectDraw::RecordFullFrame();
    for (auto _ : state)
        direct.Replay();
    state.counters["sdl_draws"] = static_cast<double>(direct.Count());
    RenderSystem::Detach();
    Application::Shutdown();
}

void BM_SameCallsDirect(benchmark::State& state) {
    DirectCalls(state, true);
}
BENCHMARK(BM_SameCallsDirect)->ArgName("native")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every quad through SDL_RenderGeometry, as the software renderer's triangle path draws it.
void BM_SameQuadsAsTrianglesDirect(benchmark::State& state) {
    DirectCalls(state, false);
}
BENCHMARK(BM_SameQuadsAsTrianglesDirect)->ArgName("native")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An empty frame of the same size: the clear alone.
void BM_EmptyFrame(benchmark::State& state) {
    Application::Shutdown();
    if (!Attach()) return state.SkipWithError("no renderer (font missing?)");
    for (auto _ : state)
        RenderSystem::RedrawAll();
    RenderSystem::Detach();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
