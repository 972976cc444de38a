/*
 * Draws a one-bone square skeleton, as a canvas graphic and as a mesh in the world, and reads
 * pixels back to check its place, sorting, fading and clipping. The fixture parses SQUARE into an
 * asset for each test; CanvasFigure and WorldFigure hang figures using it into a scene, Step
 * renders a frame and ExpectPixel looks at the result. Since the square is 40 x 40 around its
 * object, the expected edges follow from its centre plus or minus 20. One test compares whole
 * frames instead, to hold partial redraws to the result of full ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/Render/RenderTestSupport.h"
#include "Assets/Material.h"
#include "Assets/Shader.h"
#include "Core/GameObject.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "Skeleton/SkeletonGraphic.h"
#include "UI/Camera.h"
#include "UI/CanvasGroup.h"
#include "UI/Mask.h"
#include "UI/RectMask2D.h"

namespace Platform::Skeleton {
namespace {

using namespace RenderTest;
using Engine::Color;

// One 40 x 40 square on one bone; "slide" moves it 20 units right over a second and back.
constexpr const char* SQUARE = R"({
  "skeleton": {"name": "square"},
  "bones": [{"name": "root"}],
  "slots": [{"name": "box", "bone": "root", "attachment": "box"}],
  "skins": [{"name": "default", "attachments": {"box": {"box": {"region": "box", "width": 40, "height": 40}}}}],
  "atlases": [{"name": "square_atlas", "pages": [{"material": "chara_Material", "width": 1, "height": 1}],
    "regions": [{"name": "box", "page": 0, "x": 0, "y": 0, "width": 1, "height": 1}]}],
  "animations": {
    "00_reset": {"duration": 0},
    "slide": {"duration": 1.0, "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 20, "y": 0}, {"time": 1, "x": 0, "y": 0}]}}}
  }
})";

// One pixel is enough: wherever the mesh samples it, the colour is the same.
std::shared_ptr<Engine::Texture2D> Plain(Engine::Color32 colour) {
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    texture->SetPixel32(0, 0, colour);
    texture->Apply();
    return texture;
}

// A 160 x 100 screen. Figures are squares of one colour: the UI figure takes its colour from its
// override texture, the world figure from a dressed copy of its atlas material.
class FigureDrawing : public RenderTest::Fixture {
protected:
    void SetUp() override {
        RenderTest::Fixture::SetUp();
        asset = SkeletonDataAsset::FromJson(SQUARE, "square").Value();
    }

    // The rectangle is 10 x 10 while the mesh is 40 x 40, so a figure drawn to the size of its
    // rectangle would fail the pixel checks.
    SkeletonGraphic* CanvasFigure(Engine::Transform* parent, float cx, float cy, Engine::Color32 colour) {
        auto* go = MakeRect(parent, "figure", {cx, cy}, {10, 10});
        auto* figure = go->AddComponent<SkeletonGraphic>();
        figure->skeletonDataAsset = asset;
        // The asset has to be assigned first, since the skeleton is built from it.
        figure->Initialize(true);
        figure->overrideTexture = Plain(colour);
        // Rebuilds the mesh now that the override texture is set.
        figure->RefreshMesh();
        return figure;
    }
    // A null parent leaves the figure at the top of the scene. order ranks it among the other
    // renderers and the camera canvases.
    SkeletonAnimation* WorldFigure(Engine::Transform* parent, Engine::Vector3 at, Engine::Color32 colour,
                                   int order) {
        auto* go = Engine::GameObject::Create("world figure");
        if (parent) go->GetTransform()->SetParent(parent, false);
        // Set after the parent, so that at is a world position whatever the parent's own place is.
        go->GetTransform()->SetPosition(at);
        auto* figure = go->AddComponent<SkeletonAnimation>();
        figure->skeletonDataAsset = asset;
        figure->Initialize(true);
        // The atlas material is the key of the override. The replacement belongs to this figure
        // alone, so figures sharing the asset can have different colours.
        const auto& atlasMaterial = asset->atlasAssets[0]->materials[0];
        auto dressed = std::make_shared<Engine::Material>(Engine::Shader::Find("Custom/Marrow"));
        dressed->SetMainTexture(Plain(colour));
        figure->CustomMaterialOverride().Set(atlasMaterial, dressed);
        figure->RefreshMesh();
        figure->meshRenderer()->sortingOrder = order;
        return figure;
    }
    // A camera that maps world units to screen pixels, and canvases placed by it.
    Engine::Camera* PixelCamera() {
        auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        // Centred at (80, 50) with a half height of 50, so one world unit covers one pixel and (0,
        // 0) is a corner of the screen.
        camera->GetTransform()->SetPosition({WIDTH / 2.0f, HEIGHT / 2.0f, -10.0f});
        camera->orthographicSize = HEIGHT / 2.0f;
        camera->backgroundColor = Color::black();
        return camera;
    }
    static Engine::Canvas* CameraCanvas(const std::string& name, Engine::Camera* camera, int order) {
        auto* canvas = MakeCanvas(name, order);
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = Engine::ObjectRef<Engine::Camera>(camera);
        // This puts the canvas at z = -5, nearer to the camera than the figures at z = 0. Figures
        // drawn over it therefore owe that to the sorting order, not to depth.
        canvas->planeDistance = 5.0f;
        // Places the canvas by its camera before the caller hangs rectangles under it.
        Engine::Canvas::ForceUpdateCanvases();
        return canvas;
    }
    // The small tolerance absorbs rounding in blending; on failure the message names the pixel and
    // the colour found.
    static void ExpectPixel(int x, int y, Engine::Color32 want, int tolerance = 1) {
        EXPECT_TRUE(Near(Pixel(x, y), want, tolerance))
            << "at " << x << ", " << y << ": " << Describe(Pixel(x, y));
    }

    std::shared_ptr<SkeletonDataAsset> asset;
};

TEST_F(FigureDrawing, ACanvasFigureIsDrawnWhereItsMeshIs) {
    auto* canvas = MakeCanvas("canvas");
    Step();
    // The square covers 30..70 on both axes, so 32 and 68 are just inside and 75 is outside.
    CanvasFigure(canvas->GetTransform(), 50, 50, RED);
    Step();
    ExpectPixel(50, 50, RED);
    ExpectPixel(32, 68, RED);  // inside the 40 x 40 square around its object
    ExpectPixel(75, 50, BLACK);
    ExpectPixel(50, 75, BLACK);
    Shot("canvas-figure");
}

TEST_F(FigureDrawing, ACanvasFigureSortsWithItsSiblingImagesInHierarchyOrder) {
    for (const bool imageFirst : {true, false}) {
        SCOPED_TRACE(imageFirst ? "image before the figure" : "image after the figure");
        // Starts each order from an empty scene, so that nothing of the first one is left under
        // the second.
        Restart();
        auto* canvas = MakeCanvas("canvas");
        Step();
        if (imageFirst) Solid(canvas->GetTransform(), "image", Color::blue(), 40, 40, 60, 20);
        CanvasFigure(canvas->GetTransform(), 50, 50, RED);
        if (!imageFirst) Solid(canvas->GetTransform(), "image", Color::blue(), 40, 40, 60, 20);
        Step();
        // The image covers 40..100 by 40..60. (55, 50) lies in the overlap and shows whichever
        // came later; the next two points lie in one shape each and prove that both were drawn.
        ExpectPixel(55, 50, imageFirst ? RED : BLUE);
        ExpectPixel(90, 50, BLUE);
        ExpectPixel(40, 65, RED);
    }
}

TEST_F(FigureDrawing, ACanvasFigureFadesWithItsCanvasGroupAndColour) {
    auto* canvas = MakeCanvas("canvas");
    Step();
    auto* holder = MakeRect(canvas->GetTransform(), "holder", {80, 50}, {160, 100});
    auto* group = holder->AddComponent<Engine::CanvasGroup>();
    // White shows the tint and the alpha unaltered.
    auto* figure = CanvasFigure(holder->GetTransform(), 50, 50, WHITE);
    group->alpha = 0.5f;
    Step();
    // Half of white over black is 127.5, hence the wider tolerance.
    ExpectPixel(50, 50, {128, 128, 128, 255}, 2);
    // The colour multiplies the white texture, which gives pure red once the group is opaque
    // again.
    figure->SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    group->alpha = 1.0f;
    Step();
    ExpectPixel(50, 50, RED);
    group->alpha = 0.0f;
    Step();
    ExpectPixel(50, 50, BLACK);
}

TEST_F(FigureDrawing, ACanvasFigureIsClippedByTheRectMaskAboveIt) {
    auto* canvas = MakeCanvas("canvas");
    Step();
    // The mask's right edge runs through the figure at x = 55.
    auto* viewport = MakeRect(canvas->GetTransform(), "viewport", {30, 50}, {50, 100});
    viewport->AddComponent<Engine::RectMask2D>();
    CanvasFigure(viewport->GetTransform(), 50, 50, RED);
    Step();
    ExpectPixel(50, 50, RED);
    ExpectPixel(54, 50, RED);
    // One pixel past the edge. The figure itself reaches x = 70, so without the mask this point
    // and the next would be red.
    ExpectPixel(56, 50, BLACK);
    ExpectPixel(65, 50, BLACK);
    Shot("canvas-figure-masked");
}

// The page's background canvas, figures at orders 0 to 2 and the HUD canvas above them. The
// background's last graphic is masked: its clip must not cut the figures drawn after it.
TEST_F(FigureDrawing, WorldFiguresDrawBetweenTheBackgroundAndTheHudCanvas) {
    auto* camera = PixelCamera();
    // Canvases and world figures share one order: -1 here, 0 to 2 for the figures, 10 for the HUD.
    auto* background = CameraCanvas("background", camera, -1);
    auto* hud = CameraCanvas("hud", camera, 10);
    Step();
    Solid(background->GetTransform(), "field", Color::green(), 0, 0, 160, 100);
    auto* corner = MakeRect(background->GetTransform(), "corner", {5, 95}, {10, 10});
    // Limits drawing to the 10 x 10 corner at 0..10 by 90..100. Were this clip still in force
    // afterwards, none of the figures would appear.
    corner->AddComponent<Engine::RectMask2D>();
    Solid(corner->GetTransform(), "corner mark", Color::white(), 0, 90, 10, 10);
    Solid(hud->GetTransform(), "bar", Color::blue(), 0, 0, 160, 20);
    // Overlapping figures: the higher order on top.
    WorldFigure(nullptr, {40, 30, 0}, RED, 2);
    // Made after the red figure but with a lower order, so drawing in order of creation would put
    // yellow on top. They overlap at x = 40..60.
    WorldFigure(nullptr, {60, 30, 0}, {255, 255, 0, 255}, 0);
    WorldFigure(nullptr, {110, 50, 0}, WHITE, 1);
    Step();
    ExpectPixel(5, 95, WHITE);
    ExpectPixel(150, 90, GREEN);
    ExpectPixel(110, 50, WHITE);  // a figure over the background
    ExpectPixel(50, 40, RED);     // order 2 over order 0
    ExpectPixel(75, 40, {255, 255, 0, 255});
    // The red square reaches down to y = 10 and the bar up to 20, so both cover this point.
    ExpectPixel(50, 15, BLUE);  // the HUD over the figures
    ExpectPixel(110, 15, BLUE);
    Shot("world-figures-between-canvases");
}

TEST_F(FigureDrawing, AWorldFigureUnderAListMaskIsCutAtTheMasksEdge) {
    for (const bool rectMask : {true, false}) {
        SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
        Restart();
        auto* camera = PixelCamera();
        auto* page = CameraCanvas("page", camera, 0);
        Step();
        Solid(page->GetTransform(), "field", Color::green(), 0, 0, 160, 100);
        // The list's viewport ends at y = 60; the cell holding the figure straddles it.
        auto* viewport = MakeRect(page->GetTransform(), "viewport", {80, 35}, {120, 50});
        // Both kinds of mask must cut a world figure that is merely parented under them, at the
        // same edge.
        if (rectMask) {
            viewport->AddComponent<Engine::RectMask2D>();
        } else {
            // Mask takes its shape from the graphic beside it, so the image is needed even though
            // it isn't shown.
            viewport->AddComponent<Engine::Image>()->SetColor(Color::blue());
            viewport->AddComponent<Engine::Mask>()->showMaskGraphic = false;
        }
        // The figure covers y = 35..75, so the viewport's end at 60 runs through it and the points
        // at 58 and 62 lie on either side.
        auto* cell = MakeRect(viewport->GetTransform(), "cell", {50, 55}, {40, 40});
        // Above the page canvas, as the list's figures are sorted.
        WorldFigure(cell->GetTransform(), {50, 55, 0}, RED, 1);
        Step();
        ExpectPixel(50, 50, RED);
        ExpectPixel(50, 58, RED);
        ExpectPixel(50, 62, GREEN);
        ExpectPixel(50, 72, GREEN);
        // Inside the viewport but beside the figure: green shows that the blue mask graphic stayed
        // hidden.
        ExpectPixel(100, 30, GREEN);
        if (rectMask) Shot("world-figure-under-list-mask");
    }
}

// An animating figure is drawn every frame, and each partial redraw equals a full one.
TEST_F(FigureDrawing, AnAnimatingFigureRedrawsEveryFrameAsAFullRedrawWould) {
    auto* canvas = MakeCanvas("canvas");
    Step();
    Solid(canvas->GetTransform(), "field", Color::green(), 0, 0, 160, 100);
    auto* figure = CanvasFigure(canvas->GetTransform(), 50, 50, RED);
    (void)figure->state()->SetAnimation(0, "slide", true);
    Step();
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Exactly one drawn frame per Step: none would mean the change was missed, two that work
        // was repeated.
        const auto drawn = Engine::RenderSystem::DrawnFrames();
        Step();
        EXPECT_EQ(Engine::RenderSystem::DrawnFrames(), drawn + 1);
        std::vector<Engine::Color32> partial, full;
        // The partial result has to be read before RedrawAll replaces it. Any pixel left over from
        // the square's last place makes the two images differ.
        ASSERT_TRUE(Engine::RenderSystem::Device()->ReadPixels(0, 0, WIDTH, HEIGHT, partial));
        Engine::RenderSystem::RedrawAll();
        ASSERT_TRUE(Engine::RenderSystem::Device()->ReadPixels(0, 0, WIDTH, HEIGHT, full));
        // Compared as a bool, so a failure doesn't print the pixel lists.
        ASSERT_TRUE(partial == full);
    }
    // Paused, it draws nothing more.
    figure->timeScale = 0.0f;
    // Lets the last change be drawn before the count is taken; the ten frames after it must add
    // nothing.
    Step();
    const auto drawn = Engine::RenderSystem::DrawnFrames();
    Step(10);
    EXPECT_EQ(Engine::RenderSystem::DrawnFrames(), drawn);
}

TEST(MarrowShader, TheCardListFiguresShaderIsKnownAndBlendsLikeTheDefault) {
    // WorldFigure builds its materials from this shader by name, so the lookup has to succeed for
    // the drawing tests too.
    auto shader = Engine::Shader::Find("Custom/Marrow");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->GetBlendMode(), Engine::BlendMode::Alpha);
}

}  // namespace
}  // namespace Platform::Skeleton
