/*
 * Draws the same scripted frames twice, first with the device's kept layers and table fills off
 * and then with both on, and requires every pixel of every frame to match. Each case animates a
 * page lying under a fading veil and also states whether the quick pass should skip draws and
 * blend by table. That way a shortcut that quietly stops being used fails the test just as a wrong
 * pixel does. Build makes the scene anew for each pass, and the cases reach into it through the
 * fixture's public members.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Render/RenderDevice.h"
#include "RenderTestSupport.h"
#include "UI/CanvasGroup.h"
#include "UI/RawImage.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"

using namespace Engine;
using namespace RenderTest;

namespace {

// A page (a picture of every channel value, panels, a label) under a veil on a canvas of its own,
// as a page change fades the screen: the frames drawn with the kept layer, the hidden draws left
// out and the table blends are the frames SDL draws alone.
class Layers : public RenderTest::Fixture {
protected:
    // Called after each Restart; it sets every pointer below again, so none from an earlier pass
    // is used.
    void Build() {
        auto* page = MakeCanvas("page");
        auto* t = page->GetTransform();
        picture = std::make_shared<Texture2D>(WIDTH, HEIGHT);
        // Red runs 0..255 across and green 0..255 up the rows, while blue mixes both and wraps.
        // Pixel (10, 20) is (16, 51, 74), the last from (70 + 260) % 256. The veil is thus blended
        // over many different values, where a rounding difference would show.
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                picture->SetPixel32(x, y,
                                    Color32{static_cast<std::uint8_t>(x * 255 / (WIDTH - 1)),
                                            static_cast<std::uint8_t>(y * 255 / (HEIGHT - 1)),
                                            static_cast<std::uint8_t>((x * 7 + y * 13) % 256), 255});
        picture->Apply();
        Place(t, "picture", 0, 0, WIDTH, HEIGHT)->AddComponent<RawImage>()->texture = picture;
        badge = Solid(t, "badge", Color::red(), 10, 10, 30, 20);
        Solid(t, "panel", Color{0.0f, 0.3f, 0.8f, 0.6f}, 50, 40, 60, 40);
        label = Place(t, "label", 90, 10, 60, 20)->AddComponent<Text>();
        label->fontSize = 14;
        label->SetColor(Color::white());
        label->SetText("42");
        // Order 10 puts this canvas above the page, and the group's alpha fades the cover alone.
        // It starts at 0, so the page is fully visible in the settling frames.
        auto* veilCanvas = MakeCanvas("veil", 10);
        veil = veilCanvas->GetGameObject()->AddComponent<CanvasGroup>();
        veil->alpha = 0.0f;
        cover = Solid(veilCanvas->GetTransform(), "cover", Color::black(), 0, 0, WIDTH, HEIGHT);
    }

public:
    // Public because the case lambdas reach these through a Layers&, which protected access from a
    // test's derived class would not allow.
    std::shared_ptr<Texture2D> picture;
    Image* badge = nullptr;
    Text* label = nullptr;
    CanvasGroup* veil = nullptr;
    Image* cover = nullptr;
};

TEST_F(Layers, FramesUnderAVeilAreTheFramesSdlDrawsAlone) {
    // A compile-time constant, so the lambdas can use it without capturing it. The fade in and out
    // peaks at frame 5 with 0.2 * (10 - 5) = 1 and is back at 0.2 by frame 9.
    constexpr int FRAMES = 10;
    struct Case {
        const char* name;
        std::function<void(Layers&, int)> frame;
        // Draws are left out (kept pixels copied back, or hidden under the cover).
        bool skips;
        // The veil is blended by table (large, of whole pixels, unclipped by SDL).
        bool tabled;
    } cases[] = {
        {"a fade over a still page", [](Layers& l, int i) { l.veil->alpha = 0.1f * static_cast<float>(i); },
         true, true},
        {"a fade in and out",
         [](Layers& l, int i) { l.veil->alpha = i < FRAMES / 2 ? 0.2f * i : 0.2f * (FRAMES - i); }, true,
         true},
        {"the page changes under the fade",
         [](Layers& l, int i) {
             // Alpha runs from 0.3 to 0.75, so the page stays partly visible and both changes must
             // show through the veil in the frame they are made.
             l.veil->alpha = 0.3f + 0.05f * static_cast<float>(i);
             if (i == 4) l.badge->SetColor(Color::green());
             if (i == 6) l.label->SetText("43");
         },
         true, true},
        {"the picture's pixels change under the fade",
         [](Layers& l, int i) {
             l.veil->alpha = 0.05f * static_cast<float>(i);
             if (i == 5) {
                 // The object stays the same and only its texture's pixels change, so a kept
                 // picture of the page has to notice the new Apply.
                 l.picture->SetPixel32(3, 3, RED);
                 l.picture->Apply();
             }
         },
         true, true},
        {"a page built under a full cover",
         [](Layers& l, int i) {
             // The cover is opaque from frame 2 and the badge moves beneath it from frame 3. Frame
             // 8 drops alpha to 0.7 and must show the badge at x 25 + 3 * 8 = 49, although its
             // earlier moves were hidden; frame 9 is opaque again.
             l.veil->alpha = i < 2 ? 0.5f * static_cast<float>(i) : 1.0f;
             if (i >= 3) l.badge->GetRectTransform()->SetAnchoredPosition({25.0f + 3.0f * i, 20.0f});
             if (i == 8) l.veil->alpha = 0.7f;
         },
         true, true},
        {"a tinted veil of an odd width",
         [](Layers& l, int i) {
             l.cover->SetColor(Color{0.9f, 0.4f, 0.1f, 1.0f});
             // At 150 x 96 the cover no longer spans the screen; no draws are expected to be
             // skipped, but the veil is still large enough for the table.
             l.cover->GetRectTransform()->SetSizeDelta({WIDTH - 10.0f, HEIGHT - 4.0f});
             l.veil->alpha = 0.09f * static_cast<float>(i + 1);
         },
         false, true},
        {"a tinted veil off whole pixels",
         [](Layers& l, int i) {
             l.cover->SetColor(Color{0.9f, 0.4f, 0.1f, 1.0f});
             // The half and quarter pixel put the cover's edges between pixels, so its blending is
             // left to SDL.
             l.cover->GetRectTransform()->SetAnchoredPosition({WIDTH / 2 + 0.5f, HEIGHT / 2 + 0.25f});
             l.veil->alpha = 0.08f * static_cast<float>(i + 1);
         },
         true, false},
        {"a veil clipped to half the screen",
         [](Layers& l, int i) {
             // Added in the first frame only, since Build gives each pass a new veil object. The
             // padding of 80 takes away half of the 160 pixel width.
             if (i == 0) l.veil->GetGameObject()->AddComponent<RectMask2D>()->padding = Vector4{0, 0, 80, 0};
             l.veil->alpha = 0.1f * static_cast<float>(i);
         },
         false, true},
        {"a small veil",
         [](Layers& l, int i) {
             // 400 of the screen's 16000 pixels, too small for either shortcut to be expected.
             l.cover->GetRectTransform()->SetSizeDelta({20.0f, 20.0f});
             l.veil->alpha = 0.1f * static_cast<float>(i);
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<Color32>> alone, fast;
        for (const bool quick : {false, true}) {
            Restart();
            auto* device = RenderSystem::Device();
            // Both switches are set before Build, so not even the first frame of the reference
            // pass uses a shortcut. The counts below are compared with zero, not with an earlier
            // reading, so they rely on starting afresh after Restart.
            device->SetKeptLayers(quick);
            device->SetTableFills(quick);
            Build();
            // These frames let the new scene settle and are not recorded.
            Step(2);
            for (int i = 0; i < FRAMES; ++i) {
                c.frame(*this, i);
                Step();
                std::vector<Color32> pixels;
                ASSERT_TRUE(device->ReadPixels(0, 0, WIDTH, HEIGHT, pixels));
                (quick ? fast : alone).push_back(std::move(pixels));
            }
            if (!quick) {
                EXPECT_EQ(device->SkippedDraws(), 0u);
                EXPECT_EQ(device->TableFills(), 0u);
            } else {
                // Comparing two booleans checks both directions: a case marked false fails if the
                // shortcut is used at all.
                EXPECT_EQ(device->SkippedDraws() > 0, c.skips);
                EXPECT_EQ(device->TableFills() > 0, c.tabled);
            }
        }
        ASSERT_EQ(alone.size(), fast.size());
        for (std::size_t i = 0; i < alone.size(); ++i) {
            std::size_t differ = 0;
            // Stops at the first differing pixel, or at the size when the frames are equal. Index
            // 805 would be reported as (5, 5) on a 160 pixel wide screen. The message indexes the
            // pictures only on failure, when the index is in range.
            while (differ < alone[i].size() && alone[i][differ] == fast[i][differ])
                ++differ;
            EXPECT_EQ(differ, alone[i].size())
                << "frame " << i << " at (" << differ % WIDTH << ", " << differ / WIDTH
                << "): " << Describe(alone[i][differ]) << " by SDL alone, " << Describe(fast[i][differ]);
        }
    }
}

}  // namespace
