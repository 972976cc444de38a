/*
 * Draws small scenes of canvases, graphics, text, native views and meshes, and checks the result
 * by reading pixels back. A test builds its objects, calls Step so that a frame is drawn, and
 * probes points chosen from the rects it placed; after changing a property it has to Step again
 * before the screen can show it. Tests with a table of cases call Restart at the top of the loop,
 * so one case leaves no objects behind for the next. Coordinates start at the bottom left, and a
 * rect at x with width w covers pixels x to x + w - 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "Core/Routine.h"
#include "Render/TextRenderer.h"
#include "RenderTestSupport.h"
#include "Time/Time.h"
#include "UI/Camera.h"
#include "UI/CanvasGroup.h"
#include "UI/Mask.h"
#include "UI/MeshRenderer.h"
#include "UI/NativeOverlay.h"
#include "UI/Outline.h"
#include "UI/RawImage.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"

using namespace Engine;
using namespace RenderTest;

namespace {

class Drawing : public RenderTest::Fixture {};

// Red over blue where they overlap (x 40..60), each alone elsewhere.
void ExpectOverlap(bool redOnTop) {
    // The squares share y 20..79; red covers x 0..59 and blue x 40..99. So x 20 meets only red, x
    // 80 only blue, and x 50 both, which makes the middle probe the one that tells the order.
    EXPECT_TRUE(Near(Pixel(20, 50), RED)) << Describe(Pixel(20, 50));
    EXPECT_TRUE(Near(Pixel(80, 50), BLUE)) << Describe(Pixel(80, 50));
    EXPECT_TRUE(Near(Pixel(50, 50), redOnTop ? RED : BLUE)) << Describe(Pixel(50, 50));
}

// Each rule is tried in both directions, so a drawer that ignored the rule and used one fixed
// order would fail one case of the pair.
TEST_F(Drawing, DrawOrderFollowsSortingLayerSortingOrderAndSiblingOrder) {
    enum class By { SortingOrder, SortingLayer, Sibling };
    struct Case {
        const char* name;
        By by;
        bool redOnTop;
    } cases[] = {
        {"sorting order, red higher", By::SortingOrder, true},
        {"sorting order, blue higher", By::SortingOrder, false},
        {"sorting layer, red higher", By::SortingLayer, true},
        {"sorting layer, blue higher", By::SortingLayer, false},
        {"sibling, red later", By::Sibling, true},
        {"sibling, blue later", By::Sibling, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Layers rank by their place in this list, so a canvas on "Skill" covers one on "Default"
        // whatever their sorting orders are.
        SortingLayer::SetLayers({"Default", "Skill"});
        if (c.by == By::Sibling) {
            auto* canvas = MakeCanvas("canvas");
            // The later sibling draws on top.
            if (c.redOnTop) {
                Solid(canvas->GetTransform(), "blue", Color::blue(), 40, 20, 60, 60);
                Solid(canvas->GetTransform(), "red", Color::red(), 0, 20, 60, 60);
            } else {
                Solid(canvas->GetTransform(), "red", Color::red(), 0, 20, 60, 60);
                Solid(canvas->GetTransform(), "blue", Color::blue(), 40, 20, 60, 60);
            }
        } else {
            // The red canvas is made first, so hierarchy order alone would put blue on top.
            auto* redCanvas = MakeCanvas("red canvas");
            auto* blueCanvas = MakeCanvas("blue canvas");
            Canvas* top = c.redOnTop ? redCanvas : blueCanvas;
            Canvas* bottom = c.redOnTop ? blueCanvas : redCanvas;
            if (c.by == By::SortingOrder) {
                top->sortingOrder = 5;
                bottom->sortingOrder = -5;
            } else {
                top->sortingLayerName = "Skill";
                top->sortingOrder = -100;  // the layer counts before the order
                bottom->sortingOrder = 100;
            }
            Solid(redCanvas->GetTransform(), "red", Color::red(), 0, 20, 60, 60);
            Solid(blueCanvas->GetTransform(), "blue", Color::blue(), 40, 20, 60, 60);
        }
        Step();
        ExpectOverlap(c.redOnTop);
    }
    Shot("draw-order");
}

// The nested canvas sits inside the back canvas (order 0) but sorts at 2 while it overrides, above
// the front canvas at 1. With the override off it falls back to its parent's place at 0, and blue
// covers red again.
TEST_F(Drawing, NestedOverrideCanvasSortsOnItsOwn) {
    auto* back = MakeCanvas("back", 0);
    auto* front = MakeCanvas("front", 1);
    Solid(front->GetTransform(), "blue", Color::blue(), 40, 20, 60, 60);
    auto* nestedGo = Place(back->GetTransform(), "nested", 0, 0, WIDTH, HEIGHT);
    auto* nested = nestedGo->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 2;
    Solid(nestedGo->GetTransform(), "red", Color::red(), 0, 20, 60, 60);
    Step();
    ExpectOverlap(true);
    nested->overrideSorting = false;
    Step();
    ExpectOverlap(false);
}

TEST_F(Drawing, CanvasGroupAlphaBlendsOverWhite) {
    auto* canvas = MakeCanvas("canvas");
    Solid(canvas->GetTransform(), "white", Color::white(), 0, 0, WIDTH, HEIGHT);
    auto* group = Place(canvas->GetTransform(), "group", 20, 20, 60, 60);
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* inner = Place(group->GetTransform(), "inner", 20, 20, 60, 60);
    // A group at full alpha must not reset the one above it: the alphas multiply, 0.5 * 1.0 = 0.5.
    inner->AddComponent<CanvasGroup>()->alpha = 1.0f;
    Solid(inner->GetTransform(), "red", Color::red(), 20, 20, 60, 60);
    Step();
    // Half red over white keeps red at 255 and leaves green and blue at 255 * 0.5 = 127.5, rounded
    // to 128. The second probe lies outside the square, which starts at 20, and shows that the
    // group fades only its own children.
    EXPECT_TRUE(Near(Pixel(50, 50), Color32{255, 128, 128, 255}, 1)) << Describe(Pixel(50, 50));
    EXPECT_TRUE(Near(Pixel(10, 10), WHITE)) << Describe(Pixel(10, 10));
    Shot("canvas-group");
}

// The drawer knows each graphic's canvas and the alpha of the groups above it from its walk down
// the tree; after a change to the tree (a move, a group or canvas turned off or removed) it
// draws what the lookups up the tree give, partly redrawn as a full redraw would draw it.
TEST_F(Drawing, WhatTheWalkCarriesDownFollowsChangesToTheTree) {
    // The objects a case may alter. The tree is rebuilt after each restart, so these pointers hold
    // for one pass of the loop only.
    struct Tree {
        GameObject* holder;  // above the root canvas
        CanvasGroup* holderGroup;
        Transform* plain;
        CanvasGroup* faded;  // 0.5
        Canvas* nested;      // 50 reference pixels per unit: a sprite's border draws half as wide
        Image* red;
        Image* sliced;
    };
    struct Case {
        const char* name;
        bool startFaded;  // the red square starts under the faded group
        // Applied between two frames, to a tree that has already been drawn.
        std::function<void(Tree&)> change;
        float alpha;               // the red square's alpha afterwards
        int border;                // the sliced frame's border afterwards, in pixels
        float canvasAlpha = 1.0f;  // of everything on the canvas, over the black screen
    } cases[] = {
        {"moved under a faded group", false,
         [](Tree& t) { t.red->GetTransform()->SetParent(t.faded->GetTransform()); }, 0.5f, 1},
        {"moved out of a faded group", true, [](Tree& t) { t.red->GetTransform()->SetParent(t.plain); }, 1.0f,
         1},
        {"its group disabled", true, [](Tree& t) { t.faded->SetEnabled(false); }, 1.0f, 1},
        {"its group faded further", true, [](Tree& t) { t.faded->alpha = 0.25f; }, 0.25f, 1},
        {"its group removed", true, [](Tree& t) { Object::DestroyImmediate(t.faded); }, 1.0f, 1},
        {"a group of its own that ignores the ones above", true,
         [](Tree& t) {
             auto* own = t.red->GetGameObject()->AddComponent<CanvasGroup>();
             own->alpha = 0.75f;
             own->ignoreParentGroups = true;
         },
         0.75f, 1},
        {"a group above the root canvas faded", false, [](Tree& t) { t.holderGroup->alpha = 0.5f; }, 0.5f, 1,
         0.5f},
        {"the sliced image moved out of its canvas", false,
         [](Tree& t) { t.sliced->GetTransform()->SetParent(t.plain); }, 1.0f, 2},
        {"its canvas removed", false, [](Tree& t) { Object::DestroyImmediate(t.nested); }, 1.0f, 2},
    };
    // The sprite has 100 pixels per unit and a border of 2, so under the nested canvas the border
    // is 2 * 50 / 100 = 1 pixel wide. Once the image belongs to the outer canvas it is 2 pixels
    // wide, which is how the cases detect which canvas the drawer used.
    auto sprite = Sprite::Create(Framed(8, 2, BLUE, GREEN), Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 100.0f, "frame",
                                 Vector4{2, 2, 2, 2});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Tree t{};
        t.holder = GameObject::CreateUI("holder");
        t.holderGroup = t.holder->AddComponent<CanvasGroup>();
        auto* canvasGo = GameObject::CreateUI("canvas", t.holder->GetTransform());
        canvasGo->AddComponent<Canvas>();
        Solid(canvasGo->GetTransform(), "white", Color::white(), 0, 0, WIDTH, HEIGHT);
        t.plain = Place(canvasGo->GetTransform(), "plain", 80, 0, 80, 100)->GetTransform();
        auto* fadedGo = Place(canvasGo->GetTransform(), "faded", 0, 0, 80, 100);
        t.faded = fadedGo->AddComponent<CanvasGroup>();
        t.faded->alpha = 0.5f;
        // The square covers x 40..59 and y 10..29 under either parent. The cases that move it
        // count on it keeping that place on screen, because the probe at (50, 20) stays the same.
        t.red = Solid(c.startFaded ? fadedGo->GetTransform() : t.plain, "red", Color::red(), 40, 10, 20, 20);
        auto* nestedGo = Place(canvasGo->GetTransform(), "nested", 100, 50, 40, 40);
        t.nested = nestedGo->AddComponent<Canvas>();
        t.nested->referencePixelsPerUnit = 50.0f;
        t.sliced = Place(nestedGo->GetTransform(), "sliced", 100, 50, 40, 40)->AddComponent<Image>();
        t.sliced->SetSprite(sprite);
        t.sliced->type = Image::Type::Sliced;
        // The old tree has to be on screen before the change, so that the next Step updates an
        // existing picture rather than drawing a first one.
        Step(2);
        c.change(t);
        Step();
        // The expected alpha is checked here without the renderer, so a failure can be told apart:
        // this line points to the lookup, the pixel probes below to the drawing.
        const float alpha = t.red->EffectiveColor().a;
        EXPECT_NEAR(alpha, c.alpha, 1e-4f) << "the lookup up the tree";
        const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(255.0f * v)); };
        // Red at its alpha over the white background, itself at the canvas's alpha over black.
        const std::uint8_t under = byte(c.canvasAlpha * (1.0f - c.alpha));
        // Faded further: alpha 0.25 on an opaque canvas gives under = 255 * 0.75, about 191, and
        // the colour (255, 191, 191). With the holder at 0.5, alpha and canvas alpha are both 0.5:
        // under = 255 * 0.25, about 64, red = 255 * 0.75, about 191, so (191, 64, 64).
        const Color32 red{byte(c.alpha + c.canvasAlpha * (1.0f - c.alpha)), under, under, 255};
        // The frame's colours at the canvas's alpha over the same background.
        const std::uint8_t lo = byte(c.canvasAlpha * (1.0f - c.canvasAlpha)), hi = byte(c.canvasAlpha) + lo;
        // On an opaque canvas lo is 0 and hi is 255, the plain colours. At canvas alpha 0.5 the
        // white behind contributes 255 * 0.25, about 64, to all three channels and the image adds
        // 128 to its own, so the blue is (64, 64, 192).
        const Color32 blue{lo, lo, hi, 255}, green{lo, hi, lo, 255};
        EXPECT_TRUE(Near(Pixel(50, 20), red, 2)) << Describe(Pixel(50, 20));
        // The sliced image starts at x 100, and y 70 is halfway up it. Column 100 is frame in all
        // cases, 101 is frame only when the border is 2 pixels wide, and 102 is already the
        // centre.
        EXPECT_TRUE(Near(Pixel(100, 70), blue, 2)) << Describe(Pixel(100, 70));
        EXPECT_TRUE(Near(Pixel(101, 70), c.border == 2 ? blue : green, 2)) << Describe(Pixel(101, 70));
        EXPECT_TRUE(Near(Pixel(102, 70), green, 2)) << Describe(Pixel(102, 70));
        // The screen must be read before RedrawAll replaces it. The two pictures are compared
        // exactly, over the whole screen, so a stale pixel far from the probes also fails the
        // test.
        std::vector<Color32> partial, full;
        ASSERT_TRUE(RenderSystem::Device()->ReadPixels(0, 0, WIDTH, HEIGHT, partial));
        RenderSystem::RedrawAll();
        ASSERT_TRUE(RenderSystem::Device()->ReadPixels(0, 0, WIDTH, HEIGHT, full));
        EXPECT_TRUE(partial == full);
    }
}

TEST_F(Drawing, RectMaskClipsChildrenExactlyAtItsEdges) {
    auto* canvas = MakeCanvas("canvas");
    auto* masks = Place(canvas->GetTransform(), "mask", 30, 20, 50, 40);
    masks->AddComponent<RectMask2D>();
    Solid(masks->GetTransform(), "big", Color::red(), 0, 0, WIDTH, HEIGHT);
    Step();
    // The mask covers x 30..79 and y 20..59, while its child is as large as the screen. The inside
    // points are two opposite corner pixels; the outside ones lie one pixel beyond the left,
    // right, bottom and top edges, so an edge off by one shows up.
    struct Point {
        int x, y;
        bool inside;
    } points[] = {{30, 20, true},  {79, 59, true},  {29, 40, false},
                  {80, 40, false}, {50, 19, false}, {50, 60, false}};
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.inside ? RED : BLACK)) << Describe(Pixel(p.x, p.y));
    }
    Shot("rect-mask");
}

TEST_F(Drawing, MaskClipsToItsRectAndCanHideItsGraphic) {
    auto* canvas = MakeCanvas("canvas");
    auto* maskImage = Solid(canvas->GetTransform(), "mask", Color::blue(), 30, 20, 50, 40);
    auto* mask = maskImage->GetGameObject()->AddComponent<Mask>();
    // The child covers x 60..159 and the mask x 30..79. At y 30 that gives three zones: x 40 is
    // the mask's own blue, x 70 the child inside the mask, and x 90 the child cut away.
    Solid(maskImage->GetTransform(), "child", Color::red(), 60, 0, 100, 100);
    Step();
    EXPECT_TRUE(Near(Pixel(40, 30), BLUE));
    EXPECT_TRUE(Near(Pixel(70, 30), RED));
    EXPECT_TRUE(Near(Pixel(90, 30), BLACK));
    // Hiding the mask's graphic must remove only its blue; it goes on letting the child through,
    // so x 70 stays red.
    mask->showMaskGraphic = false;
    Step();
    EXPECT_TRUE(Near(Pixel(40, 30), BLACK));
    EXPECT_TRUE(Near(Pixel(70, 30), RED));
}

TEST_F(Drawing, SlicedSpriteKeepsItsBordersAtAnySize) {
    auto texture = Framed(12, 3, RED, GREEN);
    auto sprite =
        Sprite::Create(texture, Rect{0, 0, 12, 12}, {0.5f, 0.5f}, 100.0f, "frame", Vector4{3, 3, 3, 3});
    struct Size {
        float w, h;
    } sizes[] = {{40, 30}, {100, 80}, {12, 12}};
    // One sprite serves all sizes and so is drawn again after the renderer was detached and
    // attached. The size 12 by 12 is the sprite's own, where nothing is stretched.
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        Restart();
        auto* canvas = MakeCanvas("canvas");
        auto* image = Place(canvas->GetTransform(), "sliced", 10, 10, size.w, size.h)->AddComponent<Image>();
        image->SetSprite(sprite);
        image->type = Image::Type::Sliced;
        Step();
        // x1 and y1 are the last pixels inside the image. At width 40, x1 is 49: the frame takes x
        // 10..12 and 47..49, and the centre runs from 13 to 46. The probes take the outermost and
        // innermost frame columns, then the first centre pixel next to them.
        const int x1 = 10 + static_cast<int>(size.w) - 1;
        const int y1 = 10 + static_cast<int>(size.h) - 1;
        const int midX = 10 + static_cast<int>(size.w) / 2;
        const int midY = 10 + static_cast<int>(size.h) / 2;
        // Three pixels of frame on every side, the centre stretched.
        for (auto [x, y] :
             {std::pair{10, midY}, {12, midY}, {x1, midY}, {x1 - 2, midY}, {midX, 10}, {midX, y1}}) {
            EXPECT_TRUE(Near(Pixel(x, y), RED, 2)) << x << "," << y << " " << Describe(Pixel(x, y));
        }
        for (auto [x, y] : {std::pair{13, midY}, {x1 - 3, midY}, {midX, 13}, {midX, y1 - 3}}) {
            EXPECT_TRUE(Near(Pixel(x, y), GREEN, 2)) << x << "," << y << " " << Describe(Pixel(x, y));
        }
    }
    Shot("sliced");
}

TEST_F(Drawing, RadialFillFromTheTopClockwiseCoversOneQuadrantPerQuarter) {
    auto* canvas = MakeCanvas("canvas");
    // The dial's centre is (50, 50). The probes lie 15 pixels from it on both axes, one in each
    // quadrant and well away from the fill's straight edges.
    auto* image = Solid(canvas->GetTransform(), "dial", Color::white(), 20, 20, 60, 60);
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = 2;  // top
    image->fillClockwise = true;
    image->SetFillAmount(0.25f);
    Step();
    Shot("radial-quarter");
    EXPECT_TRUE(Near(Pixel(65, 65), WHITE));  // top right
    EXPECT_TRUE(Near(Pixel(35, 65), BLACK));  // top left
    EXPECT_TRUE(Near(Pixel(35, 35), BLACK));
    EXPECT_TRUE(Near(Pixel(65, 35), BLACK));
    // Three quarters clockwise from the top pass through the top right, bottom right and bottom
    // left, so only the top left stays empty.
    image->SetFillAmount(0.75f);
    Step();
    EXPECT_TRUE(Near(Pixel(65, 65), WHITE));
    EXPECT_TRUE(Near(Pixel(65, 35), WHITE));
    EXPECT_TRUE(Near(Pixel(35, 35), WHITE));
    EXPECT_TRUE(Near(Pixel(35, 65), BLACK));
    // The fill still starts at the top but now turns the other way, so the same quarter lands in
    // the top left.
    image->fillClockwise = false;
    image->SetFillAmount(0.25f);
    Step();
    EXPECT_TRUE(Near(Pixel(35, 65), WHITE));
    EXPECT_TRUE(Near(Pixel(65, 65), BLACK));
}

TEST_F(Drawing, HorizontalAndVerticalFillsCutFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        // Origin 0 is the left or bottom edge and 1 the right or top. The bar covers 0..99 on both
        // axes, so half a fill ends at 50 and the probes at 25 and 75 lie in the middle of each
        // half.
        int origin;
        std::pair<int, int> filled, empty;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, {25, 50}, {75, 50}},
        {Image::FillMethod::Horizontal, 1, {75, 50}, {25, 50}},
        {Image::FillMethod::Vertical, 0, {50, 25}, {50, 75}},
        {Image::FillMethod::Vertical, 1, {50, 75}, {50, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin));
        Restart();
        auto* image = Solid(MakeCanvas("canvas")->GetTransform(), "bar", Color::white(), 0, 0, 100, 100);
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(0.5f);
        Step();
        EXPECT_TRUE(Near(Pixel(c.filled.first, c.filled.second), WHITE));
        EXPECT_TRUE(Near(Pixel(c.empty.first, c.empty.second), BLACK));
    }
}

TEST_F(Drawing, InactiveObjectsAndDisabledGraphicsDrawNothing) {
    auto* canvas = MakeCanvas("canvas");
    auto* parent = Solid(canvas->GetTransform(), "parent", Color::blue(), 0, 0, 80, 100);
    auto* inactive = Solid(parent->GetTransform(), "inactive", Color::red(), 0, 0, 40, 100);
    inactive->GetGameObject()->SetActive(false);
    auto* disabled = Solid(parent->GetTransform(), "disabled", Color::red(), 40, 0, 40, 100);
    disabled->SetEnabled(false);
    // A child of a disabled graphic still draws.
    auto* child = Solid(disabled->GetTransform(), "child", Color::green(), 100, 0, 20, 100);
    Step();
    // Both red halves lie on top of the blue parent, so blue at x 20 and x 60 means that neither
    // was drawn. The green child lies outside the parent at x 100..119, where nothing else could
    // colour the probe.
    EXPECT_TRUE(Near(Pixel(20, 50), BLUE));
    EXPECT_TRUE(Near(Pixel(60, 50), BLUE));
    EXPECT_TRUE(Near(Pixel(110, 50), GREEN));
    // The parent image is still enabled here; turning off its canvas alone has to take it off the
    // screen.
    canvas->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(Pixel(20, 50), BLACK));
    (void)child;
}

TEST_F(Drawing, RotationBy90DegreesSwapsTheExtentOfANonSquareRect) {
    auto* canvas = MakeCanvas("canvas");
    auto* bar = Solid(canvas->GetTransform(), "bar", Color::white(), 40, 45, 80, 10);  // centre (80, 50)
    Step();
    EXPECT_TRUE(Near(Pixel(45, 50), WHITE));
    EXPECT_TRUE(Near(Pixel(80, 80), BLACK));
    // The bar turns about its centre (80, 50): from x 40..119, y 45..54 it comes to cover x
    // 75..84, y 10..89. The probe at x 87 lies just beyond the new width, while x 45 and y 85 were
    // chosen to change colour with the turn.
    bar->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    Step();
    Shot("rotated");
    EXPECT_TRUE(Near(Pixel(45, 50), BLACK));
    EXPECT_TRUE(Near(Pixel(80, 85), WHITE));
    EXPECT_TRUE(Near(Pixel(80, 15), WHITE));
    EXPECT_TRUE(Near(Pixel(87, 50), BLACK));
}

TEST_F(Drawing, AStretchedPictureDrawsTheSameEveryFrameAndFollowsItsPixels) {
    // Steady stretched pictures are drawn from a stretched copy after the first frames; what shows
    // must not change when that starts, and a change of the picture must show at once.
    auto texture = std::make_shared<Texture2D>(2, 2);
    // Row 0 of a texture is its bottom row, so red is at the bottom left and white at the top
    // right.
    texture->SetPixel32(0, 0, RED);
    texture->SetPixel32(1, 0, BLUE);
    texture->SetPixel32(0, 1, GREEN);
    texture->SetPixel32(1, 1, WHITE);
    auto* image =
        Place(MakeCanvas("canvas")->GetTransform(), "stretched", 10, 10, 100, 80)->AddComponent<Image>();
    image->SetSprite(Sprite::Create(texture, Rect{0, 0, 2, 2}, {0.5f, 0.5f}));
    // The image covers x 10..109 and y 10..89, which puts the texel centres at x 35 and 85 and y
    // 30 and 70. The probes lie outward of those, where filtering between texels cannot mix two
    // colours. The last two look one pixel past the left and right edges, where a copy of the
    // wrong size would spill.
    auto expectQuadrants = [](Color32 bottomRight) {
        EXPECT_TRUE(Near(Pixel(20, 20), RED)) << Describe(Pixel(20, 20));
        EXPECT_TRUE(Near(Pixel(100, 20), bottomRight)) << Describe(Pixel(100, 20));
        EXPECT_TRUE(Near(Pixel(20, 80), GREEN)) << Describe(Pixel(20, 80));
        EXPECT_TRUE(Near(Pixel(100, 80), WHITE)) << Describe(Pixel(100, 80));
        EXPECT_TRUE(Near(Pixel(9, 50), BLACK));
        EXPECT_TRUE(Near(Pixel(110, 50), BLACK));
    };
    // Checks each of the four frames, so the picture is seen both before and after the drawer
    // turns to its stretched copy.
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        Step();
        expectQuadrants(BLUE);
    }
    // Only the bottom right texel changes, and the first pass below checks it after a single Step:
    // a copy made from the old pixels would still show blue there.
    texture->SetPixel32(1, 0, GREEN);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Step();
        expectQuadrants(GREEN);
    }
}

TEST_F(Drawing, RawImageShowsItsUvRect) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel32(0, 0, RED);
    texture->SetPixel32(1, 0, BLUE);
    auto* raw = Place(MakeCanvas("canvas")->GetTransform(), "raw", 0, 0, 100, 100)->AddComponent<RawImage>();
    raw->texture = texture;
    // The rect selects the right half of a two-texel texture, which is the blue texel alone. With
    // the full range the left probe would be red, so both ends are checked.
    raw->uvRect = Rect{0.5f, 0, 0.5f, 1};
    Step();
    EXPECT_TRUE(Near(Pixel(10, 50), BLUE));
    EXPECT_TRUE(Near(Pixel(90, 50), BLUE));
    // A change of the texture's pixels is uploaded again.
    texture->SetPixel32(1, 0, GREEN);
    Step();
    EXPECT_TRUE(Near(Pixel(10, 50), GREEN));
}

// Counts pixels in a rect whose x1 and y1 are exclusive. A pixel counts when a channel exceeds 40,
// so it suits a black background and passes over very faint edge pixels.
int CountNotBackground(int x0, int y0, int x1, int y1) {
    std::vector<Color32> pixels;
    EXPECT_TRUE(RenderSystem::Device()->ReadPixels(x0, y0, x1 - x0, y1 - y0, pixels));
    int n = 0;
    for (const auto& p : pixels)
        if (p.r > 40 || p.g > 40 || p.b > 40) ++n;
    return n;
}

TEST_F(Drawing, TextDrawsInsideItsRectAndNotOutside) {
    auto* canvas = MakeCanvas("canvas");
    auto* text = Place(canvas->GetTransform(), "label", 20, 30, 100, 40)->AddComponent<Text>();
    text->SetColor(Color::white());
    text->fontSize = 18;
    // The string is longer than the rect can hold, so the checks below also cover text that has to
    // be cut off.
    text->SetText("こんにちは世界 and a long line that wraps and overflows the rect at the bottom");
    Step();
    Shot("text");
    EXPECT_GT(CountNotBackground(20, 30, 120, 70), 50);
    // These four strips together cover the whole screen outside x 20..119 and y 30..69. A single
    // lit pixel in them fails the test.
    EXPECT_EQ(CountNotBackground(0, 0, WIDTH, 30), 0);
    EXPECT_EQ(CountNotBackground(0, 70, WIDTH, HEIGHT), 0);
    EXPECT_EQ(CountNotBackground(0, 30, 20, 70), 0);
    EXPECT_EQ(CountNotBackground(120, 30, WIDTH, 70), 0);
}

TEST_F(Drawing, RichTextColourTagColoursItsRun) {
    auto* canvas = MakeCanvas("canvas");
    auto* text = Place(canvas->GetTransform(), "label", 0, 30, WIDTH, 40)->AddComponent<Text>();
    text->SetColor(Color::white());
    text->fontSize = 24;
    // Eight full-width characters at size 24 need about 192 pixels, more than the 160 of the rect.
    // Wrapped, the red run could start below the white one, and comparing their x positions would
    // mean nothing.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->SetText("ああああ<color=#FF0000>ああああ</color>");
    Step();
    Shot("rich-text");
    // White glyphs first, then red ones: every white pixel left of every red pixel.
    std::vector<Color32> pixels;
    ASSERT_TRUE(RenderSystem::Device()->ReadPixels(0, 30, WIDTH, 40, pixels));
    // The starting extremes mean "none seen yet": with no pixels of a colour the order check at
    // the end would still hold, which is why both counts are checked as well.
    int white = 0, red = 0, whiteMaxX = -1, redMinX = WIDTH;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            // The read began at x 0 and spans the full width, so rows follow each other every
            // WIDTH pixels: x 5 in row 2 is entry 325. Blended glyph edges match neither colour
            // test below and are left out.
            const Color32 p = pixels[static_cast<std::size_t>(y) * WIDTH + x];
            if (p.r > 200 && p.g > 200 && p.b > 200) {
                ++white;
                whiteMaxX = std::max(whiteMaxX, x);
            } else if (p.r > 200 && p.g < 60 && p.b < 60) {
                ++red;
                redMinX = std::min(redMinX, x);
            }
        }
    EXPECT_GT(white, 30);
    EXPECT_GT(red, 30);
    EXPECT_LT(whiteMaxX, redMinX);
}

// The font has no tab glyph: a tab draws as the blank of a space, never as a box, and the text
// after it still draws.
TEST_F(Drawing, ATabDrawsAsTheRoomOfASpace) {
    auto* canvas = MakeCanvas("canvas");
    auto place = [&](const char* name, float y, const char* content) {
        auto* text = Place(canvas->GetTransform(), name, 0, y, WIDTH, 40)->AddComponent<Text>();
        text->SetColor(Color::white());
        text->fontSize = 24;
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
        text->SetText(content);
    };
    // Both lines have rects of the same size, and the reads below start at each rect's own bottom
    // edge. A pixel therefore has the same index in both buffers, and the lines can be compared
    // exactly.
    place("tabs", 10, "山田\t\tはなこ");
    place("spaces", 60, "山田  はなこ");
    Step();
    Shot("tab-text");
    std::vector<Color32> tabs, spaces;
    ASSERT_TRUE(RenderSystem::Device()->ReadPixels(0, 10, WIDTH, 40, tabs));
    ASSERT_TRUE(RenderSystem::Device()->ReadPixels(0, 60, WIDTH, 40, spaces));
    // Two blank buffers would be equal too, so this makes sure that text was drawn at all.
    EXPECT_GT(CountNotBackground(0, 10, WIDTH, 50), 50);
    EXPECT_TRUE(tabs == spaces) << "the tab line differs from the space line";
}

TEST_F(Drawing, OutlineDrawsAroundText) {
    auto* canvas = MakeCanvas("canvas");
    Solid(canvas->GetTransform(), "white", Color::white(), 0, 0, WIDTH, HEIGHT);
    auto* text = Place(canvas->GetTransform(), "label", 10, 30, 140, 40)->AddComponent<Text>();
    text->SetColor(Color::white());
    text->fontSize = 24;
    text->SetText("あいう");
    Step();
    // Confirms that the white background is there: the helper counts any bright pixel, so one
    // white pixel gives 1.
    EXPECT_EQ(CountNotBackground(0, 0, 1, 1), 1);
    std::vector<Color32> pixels;
    // Counts pixels with little red in the label's rect, reading the screen again on each call.
    // White text on white adds none, so whatever is counted after the outline is added comes from
    // the outline.
    auto dark = [&] {
        EXPECT_TRUE(RenderSystem::Device()->ReadPixels(10, 30, 140, 40, pixels));
        int n = 0;
        for (auto& p : pixels)
            n += p.r < 100;
        return n;
    };
    EXPECT_EQ(dark(), 0);  // white on white
    auto* outline = text->GetGameObject()->AddComponent<Outline>();
    outline->effectColor = Color{0, 0, 0, 1};
    Step();
    Shot("outline");
    EXPECT_GT(dark(), 20);
}

TEST_F(Drawing, ASteadyScreenRasterisesNoTextAfterTheFirstFrame) {
    auto* canvas = MakeCanvas("canvas");
    // Twenty labels of 40 by 20 fill the screen in four columns and five rows. The row uses
    // integer division: label 7 is in column 3, row 1, at (120, 20).
    for (int i = 0; i < 20; ++i) {
        auto* text =
            Place(canvas->GetTransform(), "t" + std::to_string(i), (i % 4) * 40.0f, (i / 4) * 20.0f, 40, 20)
                ->AddComponent<Text>();
        text->SetText("ラベル" + std::to_string(i));
        text->fontSize = 12;
    }
    Step(2);
    // The count is taken after two frames and must be above zero, or an unchanged count would
    // prove nothing. Five more frames of the same screen may not raise it.
    const auto before = RenderSystem::Text()->Rasterisations();
    EXPECT_GT(before, 0u);
    Step(5);
    EXPECT_EQ(RenderSystem::Text()->Rasterisations(), before);
}

}  // namespace

namespace {

TEST_F(Drawing, TiledImageRepeatsItsSpriteAndKeepsABorderedSpritesEdges) {
    // A 10-pixel sprite: a 2-pixel red frame around a green centre with one blue pixel column at x 2.
    auto texture = Framed(10, 2, RED, GREEN);
    // The column stops short of the rows 0, 1, 8 and 9, so the sprite's top and bottom frame stay
    // unbroken red.
    for (int y = 2; y < 8; ++y)
        texture->SetPixel32(2, y, BLUE);
    struct Case {
        const char* name;
        Vector4 border;
        // x of pixels expected blue at y = 55 (mid-tile) in the 60-pixel image from x 10, y 20.
        std::vector<int> blue;
        // In the bordered case the centre spans x 12..67, 56 pixels: nine full tiles of 6 and the
        // first 2 pixels of a tenth. That is why blue still appears at 66 while 68 and 69 are the
        // right edge.
        std::vector<std::pair<int, Color32>> other;
    } cases[] = {
        // Plain tiles every 10 pixels: frame and blue column repeat.
        {"plain", {}, {12, 22, 32, 42, 52, 62}, {{10, RED}, {20, RED}, {15, GREEN}, {69, RED}}},
        // Bordered: 2-pixel edges once, the 6-pixel centre (blue first) tiles between them.
        {"bordered",
         {2, 2, 2, 2},
         {12, 18, 24, 30, 36, 42, 48, 54, 60, 66},
         {{10, RED}, {11, RED}, {68, RED}, {69, RED}, {13, GREEN}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto sprite = Sprite::Create(texture, Rect{0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f, "tile", c.border);
        auto* image =
            Place(MakeCanvas("canvas")->GetTransform(), "tiled", 10, 20, 60, 60)->AddComponent<Image>();
        image->SetSprite(sprite);
        image->type = Image::Type::Tiled;
        Step();
        // Height 55 meets sprite row 5 in both cases: plain tiles give (55 - 20) % 10 = 5, and the
        // bordered centre starts at y 22 and gives 2 + 33 % 6 = 5. Row 5 crosses the blue column.
        for (int x : c.blue) {
            EXPECT_TRUE(Near(Pixel(x, 55), BLUE)) << x << " " << Describe(Pixel(x, 55));
        }
        for (auto [x, color] : c.other) {
            EXPECT_TRUE(Near(Pixel(x, 55), color)) << x << " " << Describe(Pixel(x, 55));
        }
        // The bottom edge: frame colour along the whole width of a bordered image.
        if (c.border.y > 0) {
            // A step of 7 against tiles 6 pixels wide visits all six columns of the tile, so a gap
            // at any place within the repeated edge is found.
            for (int x = 10; x < 70; x += 7) {
                EXPECT_TRUE(Near(Pixel(x, 20), RED)) << x;
            }
        }
    }
    Shot("tiled");
}

// A native view sits above every canvas, inside its margins, only while visible and alive.
TEST_F(Drawing, NativeViewsDrawAboveCanvasesInsideTheirMargins) {
    // The canvas has a very high sorting order and fills the screen, so anything but red must come
    // from the native view.
    Solid(MakeCanvas("top", 30000)->GetTransform(), "red", Color::red(), 0, 0, WIDTH, HEIGHT);
    auto view = std::make_unique<NativeOverlay>();
    NativeOverlayView shown;
    shown.visible = true;
    // The values are distances from the screen's edges, not coordinates: the right edge is at 160
    // - 30 = 130 and the top at 100 - 20 = 80, both exclusive.
    shown.left = 10;
    shown.top = 20;
    shown.right = 30;
    shown.bottom = 40;
    shown.background = Color::blue();
    NativeOverlayBlock strip;
    strip.background = Color::green();
    strip.color = Color::white();
    strip.text = "Title";
    strip.padding = 2;
    shown.blocks.push_back(strip);
    view->Set(shown);
    Step();
    // The view spans x 10..129, y 40..79; its first strip runs along its top edge.
    struct Probe {
        int x, y;
        Color32 color;
    } probes[] = {{5, 50, RED},  {10, 41, BLUE}, {129, 41, BLUE}, {130, 50, RED},
                  {60, 39, RED}, {60, 45, BLUE}, {60, 80, RED},   {125, 78, GREEN}};
    for (auto p : probes) {
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.color)) << p.x << "," << p.y << " " << Describe(Pixel(p.x, p.y));
    }
    // The strip's text is drawn in it.
    bool text = false;
    for (int x = 12; x < 60 && !text; ++x)
        for (int y = 60; y < 80 && !text; ++y)
            text = !Near(Pixel(x, y), GREEN, 40) && !Near(Pixel(x, y), BLUE, 40);
    EXPECT_TRUE(text);
    Shot("native-view");

    // A line longer than the view goes on below instead of running out of it.
    NativeOverlayBlock paragraph;
    // Twenty wide letters do not fit on one line of the 120-pixel view. The search below looks
    // only at y 42..53, near the bottom of the view and well under its first line, so a hit there
    // means that the text went on to further lines.
    paragraph.text = "WWWWWWWWWWWWWWWWWWWW";
    paragraph.color = Color::white();
    paragraph.padding = 0;
    shown.blocks = {paragraph};
    view->Set(shown);
    Step();
    bool wrapped = false;
    for (int x = 12; x < 120 && !wrapped; ++x)
        for (int y = 42; y < 54 && !wrapped; ++y)
            wrapped = !Near(Pixel(x, y), BLUE, 40);
    EXPECT_TRUE(wrapped);
    Shot("native-view-wrapped");

    shown.visible = false;
    view->Set(shown);
    Step();
    EXPECT_TRUE(Near(Pixel(60, 45), RED)) << "hidden";
    // The view is made visible again before its handle is destroyed, so the red that follows is
    // due to the handle's end and not to the earlier hiding.
    shown.visible = true;
    view->Set(shown);
    view.reset();
    Step();
    EXPECT_TRUE(Near(Pixel(60, 45), RED)) << "gone with its handle";
}

}  // namespace

// A page as the play draws it: a camera-space page whose background canvas sorts below the world
// figures (mesh renderers at orders 0 to 2) and whose HUD canvas sorts above them.
TEST_F(Drawing, FiguresInAPageDrawOverItsBackgroundCanvasAndUnderItsHudCanvas) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera->orthographic = true;
    camera->orthographicSize = HEIGHT / 2.0f;  // a world unit is a pixel
    camera->backgroundColor = Color::black();
    auto* page = MakeCanvas("page");
    page->renderMode = RenderMode::ScreenSpaceCamera;
    page->worldCamera = camera;
    // The page stands 5 units from the camera and the figures, at z 0, stand 10 away. By depth
    // alone the background would hide the figures, so only the sorting orders can give the
    // expected picture.
    page->planeDistance = 5.0f;
    Step();
    auto layer = [&](const char* name, int order) {
        auto* go = Place(page->GetTransform(), name, 0, 0, WIDTH, HEIGHT);
        auto* canvas = go->AddComponent<Canvas>();
        // Without the override both layers would sort with the page; with it they take their own
        // orders, -10 and 10, on either side of the figures' 0 to 2.
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        return go->GetTransform();
    };
    // Made HUD first, so that hierarchy order alone would put the background on top.
    auto* hud = layer("hud", 10);
    auto* background = layer("background", -10);
    Solid(background, "wall", Color::blue(), 0, 0, WIDTH, HEIGHT);
    Solid(hud, "plate", Color::green(), 100, 0, 60, 40);
    // Three figures, each overlapping the next; a later order draws over an earlier one.
    const struct {
        float x;
        int order;
        Color color;
    } figures[] = {{60.0f, 2, Color::white()}, {20.0f, 0, Color::red()}, {40.0f, 1, Color::yellow()}};
    // The figures are created in the order 2, 0, 1, so drawing them as they were created would
    // also fail the probes.
    for (const auto& f : figures) {
        auto* mesh = GameObject::Create("figure")->AddComponent<MeshRenderer>();
        mesh->sortingOrder = f.order;
        Mesh& m = mesh->mesh;
        // Turns screen pixels into world units around the camera's centre: a figure at x 60 starts
        // at 60 - 80 = -20. The height from -20 to 20 shows as y 30..69 on screen.
        const float x0 = f.x - WIDTH / 2.0f, y0 = -20.0f;
        m.vertices = {{x0, y0, 0}, {x0, y0 + 40, 0}, {x0 + 60, y0 + 40, 0}, {x0 + 60, y0, 0}};
        m.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        m.colors.assign(4, f.color);
        m.triangles = {0, 1, 2, 0, 2, 3};
    }
    Step();
    // On screen the figures cover x 20..79 (order 0), 40..99 (order 1) and 60..119 (order 2). The
    // plate covers x 100..159 and y 0..39, so at x 110 the height decides: y 55 is above the plate
    // and shows the figure, y 35 lies in both and shows the plate.
    const struct {
        int x, y;
        Color32 expected;
        const char* what;
    } probes[] = {
        {5, 50, BLUE, "the background where no figure stands"},
        {30, 50, RED, "the figure at order 0 over the background"},
        {50, 50, {255, 235, 4, 255}, "order 1 over order 0"},
        {90, 50, WHITE, "order 2 over order 1"},
        {110, 55, WHITE, "the figure above the HUD plate"},
        {110, 35, GREEN, "the HUD over the figure"},
        {150, 50, BLUE, "the background right of the figures"},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.expected)) << p.what << ": " << Describe(Pixel(p.x, p.y));
    Shot("figures-in-a-page");
}
