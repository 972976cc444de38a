/*
 * Checks that what the renderer draws can be read back: by a coroutine at the end of a frame, from
 * a PNG on disk, from a camera's render texture, and as plain black when no renderer is attached.
 * The tests build a scene of canvas images or camera-seen sprites, run frames with Step, then
 * compare pixels at positions worked out from the scene's sizes. The renderer, the active render
 * texture and the layer names are reached through static calls, so the order of attaching,
 * activating and resetting matters within a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Core/LayerMask.h"
#include "Core/Routine.h"
#include "Render/ScreenCapture.h"
#include "RenderTestSupport.h"
#include "Time/Time.h"
#include "UI/Camera.h"
#include "UI/RenderTexture.h"
#include "UI/SpriteRenderer.h"

using namespace Engine;
using namespace RenderTest;

namespace {

class Capture : public RenderTest::Fixture {};

// Reads the screen into a texture at the end of the frame, as a page-change mask does.
class Grabber : public Copyable<Grabber, Behaviour> {
public:
    // Stays null until Grab has run past its wait, so the tests assert it before reading pixels.
    std::shared_ptr<Texture2D> texture;
    std::uint64_t frame = 0;

    // Static, with an ObjectRef instead of this, because the component may be gone when the wait
    // ends. The reference is resolved only after the co_await, and nothing is written if it comes
    // back null.
    static Routine Grab(ObjectRef<Grabber> self) {
        co_await WaitForEndOfFrame{};
        if (Grabber* g = self.Get()) {
            // The texture has the screen's size, so the rectangle read below fills it exactly.
            // RGB24 stores no alpha, which is why a test can expect 255 from it.
            g->texture =
                std::make_shared<Texture2D>(Screen::Width(), Screen::Height(), TextureFormat::RGB24, false);
            g->texture->ReadPixels(
                Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, 0, 0);
            g->texture->Apply();
            g->frame = Time::FrameCount();
        }
    }
};

TEST_F(Capture, AnEndOfFrameReadGetsTheFrameJustDrawn) {
    auto* canvas = MakeCanvas("canvas");
    auto* image = Solid(canvas->GetTransform(), "left", Color::blue(), 0, 0, 80, 100);
    Step();
    // This frame turns the picture red; the read at its end must see red, not last frame's blue.
    image->SetColor(Color::red());
    auto* grabber = GameObject::Create("grabber")->AddComponent<Grabber>();
    // Started before Step, so the wait ends with the frame that Step draws, the first red one.
    grabber->StartCoroutine(Grabber::Grab(ObjectRef<Grabber>(grabber)));
    Step();
    ASSERT_TRUE(grabber->texture);
    EXPECT_EQ(grabber->frame, Time::FrameCount());
    // The image spans x 0..80, so (40, 50) lies inside it and (120, 50) on the empty screen to its
    // right.
    EXPECT_TRUE(Near(grabber->texture->GetPixel32(40, 50), RED))
        << Describe(grabber->texture->GetPixel32(40, 50));
    EXPECT_TRUE(Near(grabber->texture->GetPixel32(120, 50), BLACK));
    EXPECT_EQ(grabber->texture->GetPixel32(40, 50).a, 255);
}

TEST_F(Capture, WithoutARendererCaptureIsBlackAndWarnsOnceWithoutCrashing) {
    RenderSystem::Detach();
    // Cleared after the detach, so the warning counts below start from what the captures
    // themselves log.
    log.Clear();
    Solid(MakeCanvas("canvas")->GetTransform(), "white", Color::white(), 0, 0, 50, 50);
    auto* grabber = GameObject::Create("grabber")->AddComponent<Grabber>();
    grabber->StartCoroutine(Grabber::Grab(ObjectRef<Grabber>(grabber)));
    Step();
    ASSERT_TRUE(grabber->texture);
    EXPECT_EQ(grabber->texture->Width(), Screen::Width());
    EXPECT_EQ(grabber->texture->GetPixel32(10, 10), BLACK);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->GetPixel32(10, 10), BLACK);
    // Two captures have run by now, the grabber's ReadPixels and the screenshot, and together they
    // may log a single warning.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->Render();
    // Rendering a camera has a warning of its own, which brings the total to 2; the second Render
    // must not add a third.
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    camera->Render();
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps the PNG bytes unchanged on every platform. A file that can't be opened
    // gives an empty vector, not an exception.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(Capture, AScreenshotReadsBackWithTheDrawnPixels) {
    auto* canvas = MakeCanvas("canvas");
    Solid(canvas->GetTransform(), "red", Color::red(), 0, 0, 40, 30);
    // Red sits in the corner at the origin and green in the opposite one (120 + 40 = 160, 70 + 30
    // = 100), so a flipped or mirrored file would fail the colour checks at the end.
    Solid(canvas->GetTransform(), "green", Color::green(), 120, 70, 40, 30);
    Step();
    const std::string path = dataRoot.String() + "/shots/a/frame.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    Texture2D read;
    ASSERT_TRUE(read.LoadImage(ReadFile(path)));
    ASSERT_EQ(read.Width(), WIDTH);
    ASSERT_EQ(read.Height(), HEIGHT);
    std::vector<Color32> drawn;
    ASSERT_TRUE(RenderSystem::Device()->ReadPixels(0, 0, WIDTH, HEIGHT, drawn));
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            // Both sides use the same row order: pixel (5, 5) is element 5 * 160 + 5 = 805. The
            // screenshot is opaque whatever alpha the device reads back, so alpha is set to 255
            // before comparing.
            Color32 expected = drawn[static_cast<std::size_t>(y) * WIDTH + x];
            expected.a = 255;
            ASSERT_EQ(read.GetPixel32(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(read.GetPixel32(5, 5), RED);
    EXPECT_EQ(read.GetPixel32(150, 95), GREEN);
}

TEST_F(Capture, ScreenshotOptionsNameFilesByFrame) {
    RenderSystem::Detach();
    RenderOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    // Over six frames the interval gives 3 and 6 and the list adds 5. The whole directory is
    // compared, so a file for any other frame fails the test.
    options.screenshotEvery = 3;
    options.screenshotAt = {5};
    options.screenshotDir = dataRoot.String() + "/shots";
    ASSERT_TRUE(RenderSystem::Attach(options));
    Step(6);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(options.screenshotDir))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no particular order; the zero-padded numbers make name
    // order frame order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000003.png", "frame-000005.png", "frame-000006.png"}));
}

// A sprite seen by an orthographic camera: size 5 over 100 pixels gives 10 pixels per unit.
SpriteRenderer* MakeSprite(const std::string& name, Color32 color, Vector3 position, int layer) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel32(x, y, color);
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform()->SetLocalPosition(position);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    // 4 pixels at 2 pixels per unit make 2 units, or 20 screen pixels. With the pivot in the
    // middle, a sprite at the origin covers x 70..90 and y 40..60 of a 160 x 100 screen.
    renderer->sprite = Sprite::Create(texture, Rect{0, 0, 4, 4}, {0.5f, 0.5f}, 2.0f);  // 2 x 2 units
    return renderer;
}

Camera* MakeCamera(const std::string& name, int cullingMask) {
    auto* go = GameObject::Create(name);
    // Set back along z so that sprites at z 0 are in front of the camera.
    go->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = 5.0f;
    camera->cullingMask = cullingMask;
    camera->backgroundColor = Color{0, 0, 1, 1};
    return camera;
}

TEST_F(Capture, CameraDrawsSpritesBySortingOrderOverItsBackground) {
    // A mask of -1 has all bits set, so sprites on any layer are drawn.
    auto* camera = MakeCamera("main", -1);
    camera->GetGameObject()->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* red = MakeSprite("red", RED, {0, 0, 0}, 0);
    auto* green = MakeSprite("green", GREEN, {1, 0, 0}, 0);  // overlaps x 0..1
    Step();
    EXPECT_TRUE(Near(Pixel(75, 50), RED));    // x -0.5
    EXPECT_TRUE(Near(Pixel(95, 50), GREEN));  // x 1.5
    EXPECT_TRUE(Near(Pixel(85, 50), GREEN));  // later one on top
    EXPECT_TRUE(Near(Pixel(10, 10), BLUE));   // background
    // Red covers x 70..90 and green 80..100. At equal order the later sprite won at x 85; a higher
    // order must now outweigh creation order.
    red->sortingOrder = 1;
    Step();
    EXPECT_TRUE(Near(Pixel(85, 50), RED));
    Shot("camera-sprites");
    (void)green;
}

TEST_F(Capture, CameraSpaceCanvasDrawsThroughItsCameraBySorting) {
    auto* camera = MakeCamera("main", -1);
    camera->GetGameObject()->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* sprite = MakeSprite("world", GREEN, {0, 0, 0}, 0);  // screen 70..90 x 40..60
    auto* canvas = MakeCanvas("camera canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = ObjectRef<Camera>(camera);
    // The canvas plane is 5 units from the camera and the sprite 10, yet the last check expects
    // the sprite on top: sorting order decides here, not distance.
    canvas->planeDistance = 5.0f;
    Step();
    Solid(canvas->GetTransform(), "panel", Color::red(), 60, 30, 20, 40);  // screen 60..80 x 30..70
    Step();
    Shot("camera-canvas");
    // x 65 is under the panel alone, 85 under the sprite alone, 59 just left of the panel, and 75
    // under both.
    EXPECT_TRUE(Near(Pixel(65, 50), RED)) << Describe(Pixel(65, 50));
    EXPECT_TRUE(Near(Pixel(85, 50), GREEN)) << Describe(Pixel(85, 50));
    EXPECT_TRUE(Near(Pixel(59, 50), BLUE)) << Describe(Pixel(59, 50));
    // Same sorting: the canvas draws after the renderers; a higher renderer order goes on top.
    EXPECT_TRUE(Near(Pixel(75, 50), RED)) << Describe(Pixel(75, 50));
    sprite->sortingOrder = 1;
    Step();
    EXPECT_TRUE(Near(Pixel(75, 50), GREEN)) << Describe(Pixel(75, 50));
}

TEST_F(Capture, CameraRenderDrawsOnlyItsLayersIntoItsTexture) {
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Report"));
    MakeSprite("panel", RED, {0, 0, 0}, 9);
    MakeSprite("world", GREEN, {3, 0, 0}, 0);
    // Layer 9 alone gives the mask 1 << 9 = 512, which leaves out the green sprite on layer 0.
    auto* camera = MakeCamera("report", LayerMask::GetMask({"Report"}));
    camera->targetTexture = std::make_shared<RenderTexture>(80, 50);  // 5 pixels per unit
    Step();
    camera->Render();
    // While a render texture is active, ReadPixels reads from it instead of the screen; setting
    // null afterwards returns reads to the screen.
    RenderTexture::SetActive(camera->targetTexture.get());
    Texture2D picture(80, 50);
    picture.ReadPixels(Rect{0, 0, 80, 50}, 0, 0);
    RenderTexture::SetActive(nullptr);
    // Layer names are static state, so they are put back before the checks, for the tests that
    // follow.
    LayerMask::ResetLayerNames();
    EXPECT_TRUE(Near(picture.GetPixel32(40, 25), RED)) << Describe(picture.GetPixel32(40, 25));
    // The green sprite's centre would fall here (40 + 3 * 5 = 55), so blue shows that the culling
    // mask left it out.
    EXPECT_TRUE(Near(picture.GetPixel32(55, 25), BLUE)) << Describe(picture.GetPixel32(55, 25));
    // The screen is untouched by it: no main camera, no canvas.
    EXPECT_TRUE(Near(Pixel(80, 50), BLACK));
}

}  // namespace
