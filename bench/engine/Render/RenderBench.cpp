#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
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
        RenderSystem::RenderNow();
        ++frames;
    }
    state.counters["rasterisations_per_frame"] =
        static_cast<double>(RenderSystem::Text()->Rasterisations() - before) / static_cast<double>(frames);
    RenderSystem::Detach();
    Application::Shutdown();
}
BENCHMARK(BM_ScreenThroughTree)->ArgName("native")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Replays recorded SDL draws on the renderer, nothing else.
void Replay(SDL_Renderer* sdl, const std::vector<RenderDevice::DrawCall>& calls,
            const std::vector<std::vector<SDL_Vertex>>& vertices) {
    using Kind = RenderDevice::DrawCall::Kind;
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        const SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
        switch (c.kind) {
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl, c.color[0], c.color[1], c.color[2], c.color[3]);
                SDL_RenderFillRectF(sdl, &dst);
                break;
            case Kind::Copy: {
                const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
                SDL_SetTextureAlphaMod(c.texture, c.color[3]);
                SDL_RenderCopyExF(sdl, c.texture, &src, &dst, 0.0, nullptr,
                                  static_cast<SDL_RendererFlip>(c.flip));
                break;
            }
            case Kind::Triangles:
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_RenderGeometry(sdl, c.texture, vertices[i].data(), static_cast<int>(vertices[i].size()),
                                   c.indices.data(), static_cast<int>(c.indices.size()));
                break;
        }
    }
}

// The anchor: the SDL draws of one frame of that screen (recorded) made again on the same
// renderer directly. `rectangleCopies` off records every quad as triangles.
void DirectCalls(benchmark::State& state, bool rectangleCopies) {
    BuildScreen(state.range(0) != 0);
    if (!Attach()) return state.SkipWithError("no renderer (font missing?)");
    RenderDevice* device = RenderSystem::Device();
    std::vector<RenderDevice::DrawCall> calls;
    device->SetRectangleCopies(rectangleCopies);
    device->SetRecorder(&calls);
    RenderSystem::RenderNow();
    device->SetRecorder(nullptr);
    std::vector<std::vector<SDL_Vertex>> vertices(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i)
        for (std::size_t v = 0; v < calls[i].xy.size() / 2; ++v)
            vertices[i].push_back({{calls[i].xy[v * 2], calls[i].xy[v * 2 + 1]},
                                   {calls[i].rgba[v * 4], calls[i].rgba[v * 4 + 1], calls[i].rgba[v * 4 + 2],
                                    calls[i].rgba[v * 4 + 3]},
                                   {calls[i].uv[v * 2], calls[i].uv[v * 2 + 1]}});
    for (auto _ : state)
        Replay(device->Sdl(), calls, vertices);
    state.counters["sdl_draws"] = static_cast<double>(calls.size());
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
        RenderSystem::RenderNow();
    RenderSystem::Detach();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
