#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "AllocationCount.h"
#include "Base/ScreenVersion.h"
#include "Core/Object.h"
#include "Render/RenderDevice.h"
#include "RenderTestSupport.h"
#include "UI/Camera.h"
#include "UI/CanvasGroup.h"
#include "UI/LayoutRebuilder.h"
#include "UI/Mask.h"
#include "UI/MeshRenderer.h"
#include "UI/NativeOverlay.h"
#include "UI/RawImage.h"
#include "UI/RectMask2D.h"
#include "UI/Shadow.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"

using namespace Engine;
using namespace RenderTest;

namespace {

// A small screen with one of everything the changes below touch: images under a canvas group,
// a label with a shadow, a masked list with a vertical layout, a raw image and a world quad.
class Redraw : public RenderTest::Fixture {
protected:
    void SetUp() override {
        RenderTest::Fixture::SetUp();
        nativeView.reset();
        canvas = MakeCanvas("canvas");
        auto* t = canvas->GetTransform();
        background = Solid(t, "background", Color{0.2f, 0.3f, 0.4f, 1.0f}, 0, 0, 160, 100);
        auto* panel = Place(t, "panel", 10, 10, 60, 40);
        group = panel->AddComponent<CanvasGroup>();
        badge = Solid(panel->GetTransform(), "badge", Color::red(), 10, 10, 20, 20);
        label = Place(t, "label", 80, 70, 70, 20)->AddComponent<Text>();
        label->fontSize = 14;
        label->SetColor(Color::white());
        label->SetText("12");
        shadow = label->GetGameObject()->AddComponent<Shadow>();
        auto* list = Place(t, "list", 80, 10, 40, 50);
        listMask = list->AddComponent<RectMask2D>();
        auto* content = Place(list->GetTransform(), "content", 80, 10, 40, 50);
        layout = content->AddComponent<VerticalLayoutGroup>();
        rows.clear();
        for (int i = 0; i < 4; ++i)
            rows.push_back(Solid(content->GetTransform(), "row" + std::to_string(i),
                                 i % 2 ? Color::green() : Color::blue(), 80, 10, 40, 20));
        picture = std::make_shared<Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                picture->SetPixel32(x, y, WHITE);
        picture->Apply();
        raw = Place(t, "raw", 130, 10, 20, 20)->AddComponent<RawImage>();
        raw->texture = picture;
        Step(2);
    }

    static std::vector<Color32> Picture() {
        std::vector<Color32> out;
        EXPECT_TRUE(RenderSystem::Device()->ReadPixels(0, 0, WIDTH, HEIGHT, out));
        return out;
    }
    // Draws the screen again whole and reads it.
    static std::vector<Color32> FullRedraw() {
        RenderSystem::RedrawAll();
        return Picture();
    }
    // The first pixel where two pictures differ, for the failure message.
    static std::string FirstDifference(const std::vector<Color32>& a, const std::vector<Color32>& b) {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (!(a[i] == b[i]))
                return "at (" + std::to_string(i % WIDTH) + ", " + std::to_string(i / WIDTH) +
                       "): " + Describe(a[i]) + " vs " + Describe(b[i]);
        return a.size() == b.size() ? "none" : "sizes differ";
    }

public:
    Canvas* canvas = nullptr;
    Image* background = nullptr;
    CanvasGroup* group = nullptr;
    Image* badge = nullptr;
    Text* label = nullptr;
    Shadow* shadow = nullptr;
    RectMask2D* listMask = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    std::vector<Image*> rows;
    std::shared_ptr<Texture2D> picture;
    RawImage* raw = nullptr;
    std::optional<NativeOverlay> nativeView;  // goes with the case: views are process-wide
};

TEST_F(Redraw, EveryChangeIsDrawnAndThePartialPictureEqualsAFullRedraw) {
    struct Case {
        const char* name;
        std::function<void(Redraw&)> change;
        bool small;  // a change inside a small box redraws less than the screen
    } cases[] = {
        {"colour", [](Redraw& r) { r.badge->SetColor(Color::green()); }, true},
        {"text", [](Redraw& r) { r.label->SetText("13"); }, true},
        {"font size", [](Redraw& r) { r.label->fontSize = 18; }, true},
        {"shadow distance",
         [](Redraw& r) {
             r.shadow->effectDistance = Vector2{3.0f, -3.0f};
         },
         true},
        {"move",
         [](Redraw& r) {
             auto* rt = r.badge->GetRectTransform();
             rt->SetAnchoredPosition(rt->AnchoredPosition() + Vector2{5.0f, 3.0f});
         },
         true},
        {"scale",
         [](Redraw& r) {
             r.badge->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
         },
         true},
        {"hide", [](Redraw& r) { r.badge->GetGameObject()->SetActive(false); }, true},
        {"disable", [](Redraw& r) { r.badge->SetEnabled(false); }, true},
        {"group alpha", [](Redraw& r) { r.group->alpha = 0.5f; }, true},
        {"mask padding",
         [](Redraw& r) {
             r.listMask->padding = Vector4{0, 10, 0, 0};
         },
         true},
        {"scroll the list",
         [](Redraw& r) {
             auto* content = r.layout->GetRectTransform();
             content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{0.0f, 7.0f});
         },
         true},
        {"sibling order", [](Redraw& r) { r.rows[0]->GetTransform()->SetAsLastSibling(); }, true},
        {"fill",
         [](Redraw& r) {
             r.badge->type = Image::Type::Filled;
             r.badge->SetFillAmount(0.4f);
         },
         true},
        {"texture pixels",
         [](Redraw& r) {
             r.picture->SetPixel32(1, 1, RED);
             r.picture->Apply();
         },
         false},
        {"uv rect",
         [](Redraw& r) {
             r.raw->uvRect = Rect{0.0f, 0.0f, 0.5f, 0.5f};
         },
         true},
        {"new object",
         [](Redraw& r) { Solid(r.canvas->GetTransform(), "new", Color::white(), 5, 60, 10, 10); }, true},
        {"destroyed object", [](Redraw& r) { Object::Destroy(r.badge->GetGameObject()); }, true},
        {"canvas order under a popup",
         [](Redraw&) {
             auto* popup = MakeCanvas("popup", 5);
             Solid(popup->GetTransform(), "sheet", Color{0, 0, 0, 0.5f}, 0, 0, 160, 100);
         },
         false},
        {"native view",
         [](Redraw& r) {
             NativeOverlayView shown;
             shown.visible = true;
             shown.left = 100;
             shown.bottom = 60;
             shown.background = Color::white();
             r.nativeView.emplace().Set(shown);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const auto drawn = RenderSystem::DrawnFrames();
        c.change(*this);
        Step();
        EXPECT_EQ(RenderSystem::DrawnFrames(), drawn + 1);
        const PixelRect area = RenderSystem::LastDrawnArea();
        if (c.small) {
            EXPECT_LT(area.width * area.height, WIDTH * HEIGHT / 2) << area.width << "x" << area.height;
        }
        const auto partial = Picture();
        const auto full = FullRedraw();
        EXPECT_TRUE(partial == full) << FirstDifference(partial, full);
    }
}

// Once a few frames have sized its buffers, the drawer draws a partly changed frame (a colour,
// a move, a scrolled list, a group fading) without allocating. (A new text is laid out anew.)
TEST_F(Redraw, APartlyChangedFrameAllocatesNothingInTheDrawer) {
    auto* content = layout->GetRectTransform();
    auto change = [&](int i) {
        badge->SetColor(i % 2 ? Color::green() : Color::red());
        badge->GetRectTransform()->SetAnchoredPosition({static_cast<float>(i % 3), 0.0f});
        content->SetAnchoredPosition({content->AnchoredPosition().x, static_cast<float>(i % 4)});
        group->alpha = i % 2 ? 0.5f : 1.0f;
    };
    for (int i = 0; i < 8; ++i) {
        change(i);
        RenderSystem::RenderNow();
    }
    std::size_t allocations = 0;
    for (int i = 8; i < 28; ++i) {
        change(i);
        const auto drawn = RenderSystem::DrawnFrames();
        const auto before = TestSupport::AllocationCount();
        RenderSystem::RenderNow();
        allocations += TestSupport::AllocationCount() - before;
        ASSERT_EQ(RenderSystem::DrawnFrames(), drawn + 1) << i;
        const PixelRect area = RenderSystem::LastDrawnArea();
        EXPECT_LT(area.width * area.height, WIDTH * HEIGHT) << i;
    }
    EXPECT_EQ(allocations, 0u);
}

TEST_F(Redraw, NonChangesAreNeitherLookedAtNorDrawn) {
    struct Case {
        const char* name;
        std::function<void(Redraw&)> change;
    } cases[] = {
        {"nothing", [](Redraw&) {}},
        {"the same text", [](Redraw& r) { r.label->SetText("12"); }},
        {"the same colour", [](Redraw& r) { r.badge->SetColor(Color::red()); }},
        {"the same place",
         [](Redraw& r) {
             auto* rt = r.badge->GetRectTransform();
             rt->SetAnchoredPosition(rt->AnchoredPosition());
         }},
        {"the same group alpha", [](Redraw& r) { r.group->alpha = 1.0f; }},
        {"a layout pass that moves nothing",
         [](Redraw& r) {
             LayoutRebuilder::ForceRebuildLayoutImmediate(r.layout->GetRectTransform());
             Canvas::ForceUpdateCanvases();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const auto looked = RenderSystem::WalkedFrames();
        const auto drawn = RenderSystem::DrawnFrames();
        c.change(*this);
        Step(3);
        EXPECT_EQ(RenderSystem::WalkedFrames(), looked);
        EXPECT_EQ(RenderSystem::DrawnFrames(), drawn);
    }
}

// A picture whose pixels change, or that is freed and replaced (its upload's pointer may come
// back for the new one), is drawn again where it is drawn and nowhere else; the picture is the
// full redraw's.
TEST_F(Redraw, AChangedPictureIsDrawnAgainOnlyWhereItIs) {
    struct Case {
        const char* name;
        std::function<void(Redraw&)> change;
    } cases[] = {
        {"new pixels",
         [](Redraw& r) {
             r.picture->SetPixel32(1, 1, RED);
             r.picture->Apply();
         }},
        {"freed, another in its place",
         [](Redraw& r) {
             r.raw->texture = nullptr;
             r.picture.reset();
             r.picture = Framed(4, 1, GREEN, BLUE);
             r.raw->texture = r.picture;
         }},
        {"freed, then its uploads swept",
         [](Redraw& r) {
             r.raw->texture = nullptr;
             r.picture.reset();
             RenderSystem::Device()->SweepTextures();
             r.picture = Framed(4, 1, BLUE, RED);
             r.raw->texture = r.picture;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.change(*this);
        Step();
        int drawn = 0;
        for (const auto& rect : RenderSystem::Device()->LastDrawnRects())
            drawn += rect.width * rect.height;
        EXPECT_GT(drawn, 0);
        EXPECT_LE(drawn, 24 * 24) << "the raw image is 20x20";
        const auto partial = Picture();
        const auto full = FullRedraw();
        EXPECT_TRUE(partial == full) << FirstDifference(partial, full);
    }
}

// A change that comes back to the same picture (a value set and set back) is looked at, found
// the same and not drawn.
TEST_F(Redraw, AChangeUndoneWithinTheFrameDrawsNothing) {
    const auto drawn = RenderSystem::DrawnFrames();
    badge->SetColor(Color::green());
    badge->SetColor(Color::red());
    Step();
    EXPECT_EQ(RenderSystem::DrawnFrames(), drawn);
}

// A scripted run of changes, one per frame, with the partial picture checked against a full
// redraw after each: a label counting, a quad moving, the list scrolling, a popup opening and
// closing, a world mesh changing shape.
TEST_F(Redraw, AScriptedSequenceOfPartialRedrawsMatchesFullRedraws) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({WIDTH / 2.0f, HEIGHT / 2.0f, -10.0f});
    camera->orthographicSize = HEIGHT / 2.0f;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black();
    auto* quad = GameObject::Create("quad")->AddComponent<MeshRenderer>();
    Step();
    GameObject* popup = nullptr;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        label->SetText(std::to_string(100 + frame));
        auto* rt = badge->GetRectTransform();
        rt->SetAnchoredPosition(rt->AnchoredPosition() + Vector2{1.0f, frame % 2 ? 1.0f : -1.0f});
        auto* content = layout->GetRectTransform();
        content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{0.0f, 1.5f});
        if (frame == 10) {
            auto* sheet =
                Solid(MakeCanvas("popup", 5)->GetTransform(), "sheet", Color{0, 0, 0, 0.5f}, 30, 20, 100, 60);
            popup = sheet->GetGameObject();
        }
        if (frame == 20 && popup) Object::Destroy(popup->GetTransform()->Parent()->GetGameObject());
        const float s = 4.0f + static_cast<float>(frame % 5);
        Mesh& m = quad->mesh;
        m.vertices = {{40, 60, 0}, {40, 60 + s, 0}, {40 + s, 60 + s, 0}, {40 + s, 60, 0}};
        m.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        m.colors.assign(4, Color::yellow());
        m.triangles = {0, 1, 2, 0, 2, 3};
        ScreenVersion::Bump();  // the mesh is written directly, as a figure does after posing
        Step();
        const auto partial = Picture();
        const auto full = FullRedraw();
        ASSERT_TRUE(partial == full) << FirstDifference(partial, full);
    }
}

// Two changes far apart are drawn again as two small rectangles, not as the box around both;
// the picture is still the full redraw's.
TEST_F(Redraw, DistantChangesAreDrawnAsSeparateRectangles) {
    for (int i = 1; i < 5; ++i) {
        badge->SetColor(i % 2 ? Color::green() : Color::red());
        raw->SetColor(i % 2 ? Color{1.0f, 1.0f, 1.0f, 0.5f} : Color::white());
        Step();
        const auto& rects = RenderSystem::Device()->LastDrawnRects();
        ASSERT_EQ(rects.size(), 2u) << i;
        const PixelRect area = RenderSystem::LastDrawnArea();
        EXPECT_LT(rects[0].width * rects[0].height + rects[1].width * rects[1].height,
                  area.width * area.height / 2)
            << i;
        const auto partial = Picture();
        const auto full = FullRedraw();
        ASSERT_TRUE(partial == full) << i << ": " << FirstDifference(partial, full);
    }
}

// A draw added early in the frame, then taken away, while a later one changes: the draws between
// are the same and are paired up again, so only the two places are drawn anew.
TEST_F(Redraw, ADrawAddedOrTakenAwayIsDrawnAgainOnlyWhereItIs) {
    auto* spot = Solid(badge->GetTransform()->Parent(), "spot", Color::yellow(), 12, 12, 6, 6);
    for (const bool added : {true, false}) {
        if (!added) Object::DestroyImmediate(spot->GetGameObject());
        raw->SetColor(added ? Color{1.0f, 1.0f, 1.0f, 0.5f} : Color::white());
        Step();
        int drawn = 0;
        for (const auto& rect : RenderSystem::Device()->LastDrawnRects())
            drawn += rect.width * rect.height;
        EXPECT_LE(drawn, 12 * 12 + 24 * 24) << (added ? "added" : "taken away");
        const auto partial = Picture();
        const auto full = FullRedraw();
        ASSERT_TRUE(partial == full) << FirstDifference(partial, full);
    }
}

// A translucent panel over a flat colour is drawn as one unblended fill of the colour the blend
// gives, with exactly the blended pixels; over a picture or a part of another panel it blends.
TEST_F(Redraw, TranslucentFillsOverAFlatColourDrawTheSameUnblended) {
    struct Case {
        const char* name;
        Color colour;
        int x, y, w, h;
        bool premixed;
    } cases[] = {
        {"a veil over the background", Color{0.93f, 0.71f, 0.8f, 0.5f}, 2, 60, 60, 30, true},
        {"faint", Color{1.0f, 1.0f, 1.0f, 0.02f}, 2, 60, 60, 30, true},
        {"nearly opaque", Color{0.1f, 0.9f, 0.3f, 0.98f}, 2, 60, 60, 30, true},
        {"over the badge", Color{0.0f, 0.0f, 0.0f, 0.35f}, 15, 15, 30, 30, false},
        {"over the picture", Color{0.0f, 0.0f, 1.0f, 0.5f}, 125, 5, 20, 20, false},
        {"over the label", Color{1.0f, 0.0f, 0.0f, 0.5f}, 78, 68, 30, 24, false},
        {"past the screen edge", Color{0.5f, 0.5f, 0.0f, 0.6f}, 150, 40, 40, 10, true},
    };
    auto* device = RenderSystem::Device();
    for (const auto& c : cases) {
        auto* veil = Solid(canvas->GetTransform(), "veil", c.colour, c.x, c.y, c.w, c.h);
        const auto before = device->PremixedFills();
        const auto premixed = FullRedraw();
        EXPECT_EQ(device->PremixedFills() > before, c.premixed) << c.name;
        device->SetPremixedFills(false);
        const auto blended = FullRedraw();
        device->SetPremixedFills(true);
        EXPECT_TRUE(premixed == blended) << c.name << ": " << FirstDifference(premixed, blended);
        Object::DestroyImmediate(veil->GetGameObject());
        Step();
    }
}

// A large translucent fill over pictures (a popup's veil) is blended by the device itself, with
// exactly SDL's pixels over every colour below; one off whole pixels is left to SDL.
TEST_F(Redraw, ALargeVeilOverPicturesDrawsTheSameAsSdlBlendsIt) {
    auto colours = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            colours->SetPixel32(x, y,
                                Color32{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                                        static_cast<std::uint8_t>(255 - (x + y) * 2), 255});
    colours->Apply();
    auto* under = Place(canvas->GetTransform(), "colours", 0, 0, 64, 64)->AddComponent<RawImage>();
    under->texture = colours;
    struct Case {
        const char* name;
        Color colour;
        float x, y, w, h;
        bool masked;  // inside an 80x60 mask at (10, 10)
        bool blendedHere;
    } cases[] = {
        {"a dark veil over everything", Color{0.0f, 0.0f, 0.0f, 0.35f}, 0, 0, 160, 100, false, true},
        {"a pink one over a part", Color{0.93f, 0.71f, 0.8f, 0.5f}, 0, 0, 90, 70, false, true},
        {"faint and white", Color{1.0f, 1.0f, 1.0f, 0.02f}, 0, 0, 160, 100, false, true},
        {"nearly opaque", Color{0.1f, 0.9f, 0.3f, 0.98f}, 0, 0, 160, 100, false, true},
        {"past the screen's edges", Color{0.5f, 0.2f, 0.9f, 0.6f}, -20, -10, 200, 80, false, true},
        {"cut by a mask", Color{0.0f, 0.0f, 1.0f, 0.5f}, 0, 0, 160, 100, true, true},
        {"off whole pixels", Color{0.0f, 0.0f, 0.0f, 0.35f}, 0.5f, 0, 120, 90, false, false},
        {"small", Color{0.0f, 0.0f, 0.0f, 0.35f}, 2, 2, 30, 30, false, false},
    };
    auto* device = RenderSystem::Device();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = canvas->GetTransform();
        GameObject* mask = nullptr;
        if (c.masked) {
            mask = Place(parent, "mask", 10, 10, 80, 60);
            mask->AddComponent<RectMask2D>();
            parent = mask->GetTransform();
        }
        auto* veil = Solid(parent, "veil", c.colour, c.x, c.y, c.w, c.h);
        const auto before = device->TableFills();
        const auto here = FullRedraw();
        EXPECT_EQ(device->TableFills() > before, c.blendedHere);
        device->SetTableFills(false);
        device->SetPremixedFills(false);
        const auto bySdl = FullRedraw();
        device->SetPremixedFills(true);
        device->SetTableFills(true);
        EXPECT_TRUE(here == bySdl) << FirstDifference(here, bySdl);
        Object::DestroyImmediate(mask ? mask : veil->GetGameObject());
        Step();
    }
}

// The screen's pictures are drawn without blending where they cover what is below anyway, with
// the same pixels as blended.
TEST_F(Redraw, OpaqueImagesDrawTheSameWithoutBlending) {
    auto sprite = Sprite::Create(Framed(8, 2, RED, GREEN), Rect{0, 0, 8, 8}, {0.5f, 0.5f});
    auto* image = Solid(canvas->GetTransform(), "opaque", Color::white(), 20, 20, 16, 16);
    image->SetSprite(sprite);
    std::vector<RenderDevice::DrawCall> calls;
    RenderSystem::Device()->SetRecorder(&calls);
    RenderSystem::RedrawAll();
    RenderSystem::Device()->SetRecorder(nullptr);
    int unblended = 0;
    for (const auto& call : calls)
        if (call.sdlBlend == 0) ++unblended;
    EXPECT_GE(unblended, 2);  // the background fill and the opaque picture at least
    EXPECT_TRUE(Near(Pixel(21, 21), RED)) << Describe(Pixel(21, 21));
    EXPECT_TRUE(Near(Pixel(28, 28), GREEN)) << Describe(Pixel(28, 28));
}

// A picture uploaded ahead is drawn from that upload: its first frame uploads nothing; with the
// renderer detached an upload ahead does nothing.
TEST_F(Redraw, APictureUploadedAheadIsNotUploadedAgainWhenFirstDrawn) {
    auto sprite = Sprite::Create(Framed(8, 2, RED, GREEN), Rect{0, 0, 8, 8}, {0.5f, 0.5f});
    auto* device = RenderSystem::Device();
    const auto before = device->TextureUploads();
    Texture2D::UploadAhead(sprite->Texture());
    EXPECT_EQ(device->TextureUploads(), before + 1);
    Texture2D::UploadAhead(sprite->Texture());
    EXPECT_EQ(device->TextureUploads(), before + 1) << "an unchanged picture is uploaded once";
    auto* image = Solid(canvas->GetTransform(), "ahead", Color::white(), 20, 20, 16, 16);
    image->SetSprite(sprite);
    Step(1);
    EXPECT_EQ(device->TextureUploads(), before + 1);
    EXPECT_TRUE(Near(Pixel(28, 28), GREEN)) << Describe(Pixel(28, 28));
    Texture2D::UploadAhead(nullptr);
    RenderSystem::Detach();
    Texture2D::UploadAhead(sprite->Texture());  // no renderer: nothing
}

}  // namespace
