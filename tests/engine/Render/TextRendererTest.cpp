#include "Render/TextRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessApp.h"

namespace Engine {
namespace {

// Faces read the font from memory: once made, the renderer draws at sizes it never opened and
// measures glyphs it never loaded with the font file gone (a face reading its file would fail,
// and would seek and read in the frame that draws each new glyph).
TEST(TextRenderer, NewSizesAndGlyphsNeedNoFontFile) {
    const std::string installed = TextRenderer::FindFontFile();
    if (installed.empty()) GTEST_SKIP() << "no Japanese font installed";
    TestSupport::TempDir dir;
    const auto copy = dir.Path() / std::filesystem::path(installed).filename();
    std::filesystem::copy_file(installed, copy);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    {
        auto text = TextRenderer::Create(renderer, copy.string());
        ASSERT_TRUE(text.Ok()) << text.GetError().message;
        std::filesystem::remove(copy);
        const auto& run = text.Value()->Get("挑戦する", 37, false, false);
        EXPECT_TRUE(run.texture);
        EXPECT_GT(run.width, 37 * 3);
        EXPECT_GT(text.Value()->Advance(U'報', 41, true), 20.0f);
    }
    {
        auto missing = TextRenderer::Create(renderer, copy.string());
        EXPECT_FALSE(missing.Ok()) << "a font that cannot be read is refused at once";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Engine
