/*
 * Gives pixel tests a renderer without a window and short helpers to build a scene and judge what
 * was drawn. The fixture attaches the renderer after the UI fixture is set up and detaches it
 * before that one is torn down. A test places rects by bottom-left screen coordinates, lets a
 * frame run, then reads pixels in the same coordinates and compares them with a tolerance.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../UI/UITest.h"
#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Render/RenderDevice.h"
#include "Render/RenderSystem.h"

namespace RenderTest {

inline constexpr Engine::Color32 RED{255, 0, 0, 255};
inline constexpr Engine::Color32 GREEN{0, 255, 0, 255};
inline constexpr Engine::Color32 BLUE{0, 0, 255, 255};
inline constexpr Engine::Color32 WHITE{255, 255, 255, 255};
inline constexpr Engine::Color32 BLACK{0, 0, 0, 255};

// Alpha is not compared: two colours that differ only there count as near.
inline bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 1) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// One pixel of the frame drawn last (bottom-left origin).
inline Engine::Color32 Pixel(int x, int y) {
    std::vector<Engine::Color32> out;
    // A failed read is recorded without ending the test; the empty vector then yields a default
    // colour instead of being indexed.
    EXPECT_TRUE(Engine::RenderSystem::Device()->ReadPixels(x, y, 1, 1, out));
    return out.empty() ? Engine::Color32{} : out[0];
}

// A headless renderer on a small screen; overlay canvases map one unit to one pixel.
class Fixture : public UITest::Fixture {
protected:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 100;

    void SetUp() override {
        UITest::Fixture::SetUp();
        Attach(WIDTH, HEIGHT);
    }
    void TearDown() override {
        Engine::RenderSystem::Detach();
        UITest::Fixture::TearDown();
    }
    void Attach(int width, int height) {
        Engine::RenderOptions options;
        options.width = width;
        options.height = height;
        auto attached = Engine::RenderSystem::Attach(options);
        ASSERT_TRUE(attached) << attached.GetError().message;
    }
    // Lets a test that loops over cases begin each one with a newly attached renderer. Build the
    // scene after this call, not before it.
    void Restart() {
        TearDown();
        SetUp();
    }

    // A child rect by its bottom-left corner and size, in screen pixels.
    static Engine::GameObject* Place(Engine::Transform* parent, const std::string& name, float x, float y,
                                     float w, float h) {
        Engine::Canvas::ForceUpdateCanvases();
        // MakeRect gets the centre, so x 40 with width 60 becomes 70. The canvases are updated
        // first so the parent's rect is current.
        return MakeRect(parent, name, {x + w / 2, y + h / 2}, {w, h});
    }
    static Engine::Image* Solid(Engine::Transform* parent, const std::string& name, Engine::Color color,
                                float x, float y, float w, float h) {
        auto* image = Place(parent, name, x, y, w, h)->AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }
    // Writes the current frame for a person to look at.
    static void Shot(const std::string& name) {
        std::filesystem::create_directories(RENDER_TEST_OUTPUT);
        auto saved =
            Engine::RenderSystem::SaveScreenshot(std::string(RENDER_TEST_OUTPUT) + "/" + name + ".png");
        EXPECT_TRUE(saved);
    }
};

// A texture of one colour with a `border`-pixel frame of another.
inline std::shared_ptr<Engine::Texture2D> Framed(int size, int border, Engine::Color32 frame,
                                                 Engine::Color32 fill) {
    auto texture = std::make_shared<Engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With size 8 and border 2, columns and rows 0, 1, 6 and 7 are frame and 2 to 5 are
            // fill.
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            texture->SetPixel32(x, y, edge ? frame : fill);
        }
    return texture;
}

}  // namespace RenderTest
