#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "PageCanvas.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "pages/patrol/ReportTemplate.h"
#include "pages/patrol/ReportTwitter.h"
#include "ui/WidgetTemplates.h"

// The report's capture for the posting service: its own camera drawn into a texture of the
// screen's size, read back, un-premultiplied and encoded to PNG; then the encoding alone against
// libpng's simplified API encoding the same pixels with the same settings in the same run.
namespace {

struct Scene {
    Page::Patrol::ReportTwitter* twitter = nullptr;
    Scene() {
        Engine::Application::SetHeadless(true);
        if (!PagesTest::AttachCanvas()) std::abort();
        RegisterWidgetTemplates();
        Page::Patrol::RegisterReportTemplates();
        auto* canvas = Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        auto* root = Engine::Instantiate(std::string(Page::Patrol::REPORT_TEMPLATE), canvas->GetTransform());
        twitter = root ? root->GetComponentInChildren<Page::Patrol::ReportTwitter>(true) : nullptr;
        if (!twitter) std::abort();
        // The page's own start: the frame shown, and its copy placed on the capture canvas.
        twitter->Create({});
        for (int i = 0; i < 30; ++i)
            Engine::Application::Step();
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// Pixels shaped like a report: transparent around five photos of noise, the hardest case for the
// encoder. The scene's own frame draws without photos (they come from the content), so the
// encoding is measured on these.
Engine::Texture2D& ReportLikePixels() {
    static auto pixels = [] {
        const int width = Engine::Screen::Width();
        const int height = Engine::Screen::Height();
        auto texture = std::make_unique<Engine::Texture2D>(width, height);
        std::uint32_t seed = 7;
        for (int photo = 0; photo < 5; ++photo)
            for (int y = 200; y < 440; ++y)
                for (int x = 0; x < 200; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    texture->PixelData()[y * width + 48 + photo * 210 + x] = Engine::Color32{
                        static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                        static_cast<std::uint8_t>(seed >> 8), 255};
                }
        texture->Apply();
        return texture;
    }();
    return *pixels;
}

void BM_ReportCapture(benchmark::State& state) {
    auto& scene = TheScene();
    for (auto _ : state) {
        if (!scene.twitter->Capture()) {
            state.SkipWithError("the capture failed");
            break;
        }
        benchmark::DoNotOptimize(scene.twitter->imgBinary.data());
    }
    state.counters["png_bytes"] = static_cast<double>(scene.twitter->imgBinary.size());
    state.counters["width"] = Engine::Screen::Width();
    state.counters["height"] = Engine::Screen::Height();
}
BENCHMARK(BM_ReportCapture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The encoding step alone, as the capture does it.
void BM_ReportCaptureEncodeOnly(benchmark::State& state) {
    const auto& pixels = ReportLikePixels();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto png = pixels.EncodeToPNG();
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportCaptureEncodeOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Anchor: the bare simplified API on the same pixels, bottom-up rows as the texture keeps them.
void BM_LibpngSimplifiedSamePixels(benchmark::State& state) {
    auto& pixels = ReportLikePixels();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.Width());
    image.height = static_cast<png_uint_32>(pixels.Height());
    image.format = PNG_FORMAT_RGBA;
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    std::vector<std::uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = 0;
    for (auto _ : state) {
        size = out.size();
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.PixelData(), stride, nullptr)) {
            state.SkipWithError("libpng refused the pixels");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["png_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_LibpngSimplifiedSamePixels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
