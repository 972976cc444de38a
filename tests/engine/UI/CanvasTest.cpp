/*
 * Checks the geometry and opacity of canvases: the scale chosen for a screen size, the mapping
 * between screen points and a canvas seen through a camera, and the product of group alphas.
 * Objects are built through the fixture's helpers, and Step() or Settle() runs before layout
 * results are read. Expected positions are in screen pixels, with (0, 0) at the lower left.
 */
#include <gtest/gtest.h>

#include "UI/Camera.h"
#include "UI/CanvasGroup.h"
#include "UI/CanvasScaler.h"
#include "UI/Graphic.h"
#include "UI/RectTransformUtility.h"
#include "UITest.h"

using namespace Engine;

namespace {

class Canvases : public UITest::Fixture {};

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

// The expected numbers imply a reference of 1136x640. A match of 0 takes the width ratio and 1 the
// height ratio. On 2340x1080 these are 2.06 and 1.6875: Expand takes the smaller, so the canvas is
// 1386.667x640, and Shrink takes the larger, so it is 1136x524.31. At 0.5 the ratios 2 and 1 blend
// as powers to 1.414, where a plain average would give 1.5.
TEST_F(Canvases, ScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        float match;
        CanvasScaler::ScreenMatchMode mode;
        float scale;
        Vector2 canvasSize;
    };
    using M = CanvasScaler::ScreenMatchMode;
    const Case cases[] = {
        {"reference screen", 1136, 640, 0, M::MatchWidthOrHeight, 1, {1136, 640}},
        {"wide phone matched by height",
         2340,
         1080,
         1,
         M::MatchWidthOrHeight,
         1080.0f / 640,
         {1386.667f, 640}},
        {"tablet matched by width", 2048, 1536, 0, M::MatchWidthOrHeight, 2048.0f / 1136, {1136, 852}},
        {"half way blends logarithmically",
         2272,
         640,
         0.5f,
         M::MatchWidthOrHeight,
         1.41421356f,
         {1606.55f, 452.55f}},
        {"expand keeps the whole reference visible",
         2340,
         1080,
         0,
         M::Expand,
         1080.0f / 640,
         {1386.667f, 640}},
        {"shrink fills the screen", 2340, 1080, 0, M::Shrink, 2340.0f / 1136, {1136, 524.31f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Screen::SetResolution(c.width, c.height);
        Canvas* canvas = MakeCanvas("c");
        auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        Step();
        EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-4f);
        // The sizes in the table are rounded to two or three decimals, hence the wider tolerance
        // of 0.01 here against 0.0001 for the scale.
        ExpectNear(canvas->GetRectTransform()->GetRect().size(), c.canvasSize);
        // The canvas covers the screen exactly.
        auto corners = canvas->GetRectTransform()->GetWorldCorners();
        ExpectNear(corners[0].xy(), {0, 0});
        ExpectNear(corners[2].xy(), {static_cast<float>(c.width), static_cast<float>(c.height)});
    }
}

// The camera stands off the origin, so a mapping that ignored its position would fail. Half the
// view is 5.68 units high and 5.68 * 1136 / 640 = 10.082 wide, which puts the lower left corner at
// (-7.082, -7.68) and the camera's own x and y at pixel (568, 320).
TEST_F(Canvases, CameraCanvasMapsScreenPointsThroughTheCamera) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5.68f;
    cam->GetTransform()->SetPosition({3, -2, -10});
    EXPECT_EQ(Camera::Main(), cam);

    // The camera sees 11.36 units of height on 640 pixels.
    Vector3 world = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(world.x, 3 - 5.68f * 1136.0f / 640.0f, 1e-4f);
    EXPECT_NEAR(world.y, -2 - 5.68f, 1e-4f);
    ExpectNear(cam->WorldToScreenPoint(world).xy(), {0, 0});
    ExpectNear(cam->WorldToScreenPoint({3, -2, 0}).xy(), {568, 320});

    Canvas* canvas = MakeCanvas("c");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    // The camera settings are applied before the button is placed, so its coordinates refer to the
    // canvas as the camera shows it.
    Settle();
    EXPECT_EQ(canvas->EventCamera(), cam);
    auto* target = MakeRect(canvas->GetTransform(), "button", {100, 540}, {80, 40});
    auto* rect = target->GetTransform()->AsRect();
    // The button is centred on (100, 540) and measures 80x40, so it spans 60 to 140 across and 520
    // to 560 up. The first point is inside, the second 5 pixels too far right.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {130, 555}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {145, 540}, cam));
    auto point = InputSimulator::ScreenPointOf(target);
    ASSERT_TRUE(point.has_value());
    ExpectNear(*point, {100, 540});
}

// The colour's own alpha is multiplied by each group on the way up: 0.8 * 0.5 * 0.5 = 0.2. Once
// the inner group ignores its parents, the outer factor drops out and 0.8 * 0.5 = 0.4 remains. No
// Step() runs in between, so the change must show at once.
TEST_F(Canvases, GroupAlphaMultipliesDownTheTree) {
    Canvas* canvas = MakeCanvas("c");
    auto* outer = MakeRect(canvas->GetTransform(), "outer", {500, 300}, {100, 100});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* inner = MakeRect(outer->GetTransform(), "inner", {500, 300}, {100, 100});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = inner->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.2f);
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.4f);
    EXPECT_EQ(image->GetCanvas(), canvas);
}
