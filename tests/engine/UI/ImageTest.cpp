/*
 * Checks how a picture's pixel size becomes a rectangle size, both through SetNativeSize and
 * through the preferred width that a layout group reads. Each test builds a canvas, puts Image or
 * RawImage components on it and reads back the resulting rectangles. The layout test needs a Step
 * before its sizes exist, while SetNativeSize takes effect at once.
 */
#include <gtest/gtest.h>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/RawImage.h"
#include "UITest.h"

using namespace Engine;

namespace {

class Images : public UITest::Fixture {};

}  // namespace

TEST_F(Images, NativeSizeFollowsTheSpriteAndTheCanvasDensity) {
    struct Case {
        const char* name;
        float spritePpu;
        float canvasPpu;
        Vector2 size;
    };
    const Case cases[] = {
        {"same density", 100, 100, {64, 32}},
        {"sprite twice as dense", 200, 100, {32, 16}},
        {"canvas twice as dense", 100, 200, {128, 64}},
    };
    auto texture = std::make_shared<Texture2D>(256, 256);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Canvas* canvas = MakeCanvas("c");
        canvas->referencePixelsPerUnit = c.canvasPpu;
        auto* go = MakeRect(canvas->GetTransform(), "icon", {300, 300}, {10, 10});
        auto* rt = go->GetTransform()->AsRect();
        rt->SetAnchorMax({1, 1});  // stretched: SetNativeSize collapses the anchors
        auto* image = go->AddComponent<Image>();
        image->SetSprite(Sprite::Create(texture, {10, 10, 64, 32}, {0.5f, 0.5f}, c.spritePpu));
        image->SetNativeSize();
        EXPECT_EQ(rt->AnchorMax(), rt->AnchorMin());
        // The expected size is pixels * canvasPpu / spritePpu: a 64 pixel wide sprite at 200 on a
        // canvas at 100 gives 64 * 100 / 200 = 32.
        EXPECT_FLOAT_EQ(rt->GetRect().width, c.size.x);
        EXPECT_FLOAT_EQ(rt->GetRect().height, c.size.y);
        EXPECT_FLOAT_EQ(image->PreferredWidth(), c.size.x);
    }
}

TEST_F(Images, ImagesWithoutASpriteKeepTheirSize) {
    Canvas* canvas = MakeCanvas("c");
    auto* go = MakeRect(canvas->GetTransform(), "icon", {300, 300}, {10, 20});
    auto* image = go->AddComponent<Image>();
    image->SetNativeSize();
    EXPECT_EQ(go->GetTransform()->AsRect()->SizeDelta(), (Vector2{10, 20}));
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 0);

    auto* raw = MakeRect(canvas->GetTransform(), "raw", {300, 300}, {10, 20})->AddComponent<RawImage>();
    raw->texture = std::make_shared<Texture2D>(200, 100);
    raw->uvRect = {0, 0, 0.5f, 1};
    raw->SetNativeSize();
    // The size covers just the part of the texture that uvRect shows: 200 * 0.5 = 100 wide and 100
    // * 1 = 100 high.
    EXPECT_EQ(raw->GetRectTransform()->SizeDelta(), (Vector2{100, 100}));
}

TEST_F(Images, SpriteSizeDrivesALayoutRow) {
    Canvas* canvas = MakeCanvas("c");
    auto* row = GameObject::CreateUI("row", canvas->GetTransform());
    row->GetTransform()->AsRect()->SetSizeDelta({500, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // With expansion on, the two images would share the 400 units left over in the 500 wide row
    // and the sprite widths would not show.
    group->childForceExpandWidth = false;
    auto texture = std::make_shared<Texture2D>(64, 64);
    for (int i = 0; i < 2; ++i) {
        auto* image =
            GameObject::CreateUI("i" + std::to_string(i), row->GetTransform())->AddComponent<Image>();
        image->SetSprite(Sprite::Create(texture, {0, 0, 40.0f + 20.0f * i, 40}, {0.5f, 0.5f}));
    }
    Step();
    auto kids = group->RectChildren();
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_FLOAT_EQ(kids[0]->GetRect().width, 40);
    EXPECT_FLOAT_EQ(kids[1]->GetRect().width, 60);
    // The second image starts at 40, where the first ends, and its anchored position is taken at
    // its centre, 60 / 2 = 30 further on.
    EXPECT_FLOAT_EQ(kids[1]->AnchoredPosition().x, 40 + 30);
}
