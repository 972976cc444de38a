/*
 * Checks the components that adapt the UI to the screen's shape: canvas scaling, background and
 * movie sizing, notch insets and page backgrounds. The tests set a resolution or safe area first
 * and then create the objects, because the components read the screen when they start up. Some
 * results are expected on activation and others only after a frame, so the steps in each test are
 * part of what it checks. Screen settings are shared by all tests, and the fixture puts them back
 * afterwards.
 */
#include "scene/ScreenFitting.h"

#include <gtest/gtest.h>

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"

namespace {

class ScreenFittingTest : public TestSupport::HeadlessApp {
protected:
    void TearDown() override {
        // Resolution and safe area are static state that outlives the test, so both return to the
        // defaults before the app is torn down.
        Engine::Screen::SetResolution(Engine::Screen::DEFAULT_WIDTH, Engine::Screen::DEFAULT_HEIGHT);
        Engine::Screen::SetSafeArea(Engine::Rect{0.0f, 0.0f,
                                                 static_cast<float>(Engine::Screen::DEFAULT_WIDTH),
                                                 static_cast<float>(Engine::Screen::DEFAULT_HEIGHT)});
        HeadlessApp::TearDown();
    }
    // A root canvas of the screen's size in pixels, with one stretchable child.
    Engine::RectTransform* ChildOfCanvas() {
        auto* root = Engine::GameObject::CreateUI("Canvas");
        root->AddComponent<Engine::Canvas>();
        auto* child = Engine::GameObject::CreateUI("Background", root->GetTransform());
        return child->GetTransform()->AsRect();
    }
};

}  // namespace

TEST_F(ScreenFittingTest, CanvasInitializerMatchesHeightOnWideScreensAndWidthOnNarrowOnes) {
    struct Case {
        int width, height;
        bool isPortrait, flip;
        float match;
    };
    // The ratios are about 2.17 for 2340x1080, 1.33 for 2048x1536 and 1.78 for 1136x640; only the
    // first matches height. Flip turns its 1 into 0, while the portrait flag makes no difference
    // to it.
    for (const Case& c : {Case{2340, 1080, true, false, 1.0f}, Case{2048, 1536, true, false, 0.0f},
                          Case{1136, 640, true, false, 0.0f}, Case{2340, 1080, true, true, 0.0f},
                          Case{2340, 1080, false, false, 1.0f}}) {
        Engine::Screen::SetResolution(c.width, c.height);
        auto* go = Engine::GameObject::CreateUI("Canvas");
        // Kept inactive while the fields are filled in, so the initializer first runs with this
        // case's values. No frame passes before the check, so activation itself must set the
        // match.
        go->SetActive(false);
        go->AddComponent<Engine::Canvas>();
        auto* scaler = go->AddComponent<Engine::CanvasScaler>();
        auto* init = go->AddComponent<Other::CanvasInitializer>();
        init->_isPortrait = c.isPortrait;
        init->_flip = c.flip;
        init->_useMainCamera = false;
        go->SetActive(true);
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match)
            << c.width << "x" << c.height << " portrait " << c.isPortrait << " flip " << c.flip;
        // Removed at once, so that the next case does not start with this canvas still present.
        Engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ScreenFittingTest, AutoMatchSetterComparesTheReferenceWithTheScreen) {
    struct Case {
        int width, height;
        float match;
    };
    // At 1136x640 this setter gives 1, whereas CanvasInitializer gives 0 for the same size without
    // flip.
    for (const Case& c : {Case{2340, 1080, 1.0f}, Case{1136, 640, 1.0f}, Case{2048, 1536, 0.0f}}) {
        Engine::Screen::SetResolution(c.width, c.height);
        auto* go = Engine::GameObject::CreateUI("Canvas");
        go->AddComponent<Engine::Canvas>();
        auto* scaler = go->AddComponent<Engine::CanvasScaler>();
        go->AddComponent<AutoCanvasScalerMatchSetter>();
        Step();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
        Engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ScreenFittingTest, BackgroundCoversAndMovieFitsTheCanvas) {
    Engine::Screen::SetResolution(1386, 640);
    Engine::RectTransform* background = ChildOfCanvas();
    background->GetGameObject()->AddComponent<Other::BackgroundAutoScaler>();
    auto* movie = ChildOfCanvas();
    movie->GetGameObject()->AddComponent<Other::MovieAutoScaler>();
    Step(2);
    EXPECT_NEAR(background->SizeDelta().x, 1386.0f, 0.01f);
    // The background takes the full width of 1386 and keeps the 1136:640 ratio, giving a height of
    // about 780.8, which overflows the 640 high canvas. The movie below does the opposite: it
    // takes the height of 640 and becomes about 1137.8 wide, leaving space at the sides.
    EXPECT_NEAR(background->SizeDelta().y, 640.0f / 1136.0f * 1386.0f, 0.01f);
    EXPECT_NEAR(movie->SizeDelta().x, 640.0f * 1280.0f / 720.0f, 0.01f);
    EXPECT_NEAR(movie->SizeDelta().y, 640.0f, 0.01f);
    // With both anchors at one point, the size delta is the actual size, not a difference from the
    // parent.
    EXPECT_EQ(movie->AnchorMin(), (Engine::Vector2{0.5f, 0.5f}));
}

TEST_F(ScreenFittingTest, BackgroundWithOneOverrideValueUsesTheReferenceRatio) {
    Engine::Screen::SetResolution(1386, 640);
    Engine::RectTransform* background = ChildOfCanvas();
    auto* scaler = background->GetGameObject()->AddComponent<Other::BackgroundAutoScaler>();
    // Only the width override is set. A ratio needs both values, so the result must equal the one
    // without any override.
    scaler->_overrideAspectRatioWidth = 2000;
    Step(2);
    EXPECT_NEAR(background->SizeDelta().y, 640.0f / 1136.0f * 1386.0f, 0.01f);
}

TEST_F(ScreenFittingTest, NotchAnchorMovesEdgeGroupsClearOfTheSafeArea) {
    struct Case {
        NotchAnchor::NotchAnchorType type;
        Engine::Rect safe;
        float x, extended;
    };
    // A 2272-pixel-wide screen: half a canvas unit per pixel.
    Engine::Screen::SetResolution(2272, 1080);
    // On the left, 80 unsafe pixels become a shift of 40 units and the bar grows from 100 to 140.
    // On the right, the safe area ends at 2172, so 100 pixels are lost, giving -50 and 150. The
    // last case is inset only at top and bottom and changes nothing horizontally.
    for (const Case& c :
         {Case{NotchAnchor::NotchAnchorType::Left, {80.0f, 0.0f, 2192.0f, 1080.0f}, 40.0f, 140.0f},
          Case{NotchAnchor::NotchAnchorType::Right, {0.0f, 0.0f, 2172.0f, 1080.0f}, -50.0f, 150.0f},
          Case{NotchAnchor::NotchAnchorType::Left, {0.0f, 50.0f, 2272.0f, 1000.0f}, 0.0f, 100.0f}}) {
        Engine::Screen::SetSafeArea(c.safe);
        auto* extend = Engine::GameObject::CreateUI("Bar")->GetTransform()->AsRect();
        extend->SetSizeDelta(Engine::Vector2{100.0f, 10.0f});
        auto* go = Engine::GameObject::CreateUI("Edge");
        go->SetActive(false);
        auto* anchor = go->AddComponent<NotchAnchor>();
        anchor->anchorType = c.type;
        anchor->extendObject = extend;
        go->SetActive(true);
        EXPECT_NEAR(go->GetTransform()->LocalPosition().x, c.x, 1e-3f);
        EXPECT_NEAR(extend->SizeDelta().x, c.extended, 1e-3f);
        Engine::Object::DestroyImmediate(go);
        Engine::Object::DestroyImmediate(extend->GetGameObject());
    }
}

TEST_F(ScreenFittingTest, PageBackGroundPlacesItsAnimationOnceWhenItStarts) {
    Engine::Templates::Register("test/bgAnimation", [](Engine::GameObject& root) {
        root.AddComponent<Engine::RectTransform>()->SetAnchoredPosition({12.0f, -7.0f});
    });
    auto* page = Engine::GameObject::CreateUI("page");
    auto* background = page->AddComponent<PageBackGround>();
    background->backGroundAnimation = std::make_shared<Engine::TemplateAsset>("bg", "test/bgAnimation");
    // Adding the component places nothing yet; the child appears with the first frame.
    EXPECT_EQ(page->GetTransform()->ChildCount(), 0);
    Step();
    ASSERT_EQ(page->GetTransform()->ChildCount(), 1);
    auto* placed = page->GetTransform()->GetChild(0)->AsRect();
    ASSERT_NE(placed, nullptr);
    // The template's own local placement is kept under the page.
    EXPECT_FLOAT_EQ(placed->AnchoredPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(placed->AnchoredPosition().y, -7.0f);
    // Further frames must not place a second copy.
    Step(3);
    EXPECT_EQ(page->GetTransform()->ChildCount(), 1);

    // Without a template nothing is placed.
    auto* bare = Engine::GameObject::CreateUI("bare")->AddComponent<PageBackGround>();
    Step();
    EXPECT_EQ(bare->GetTransform()->ChildCount(), 0);
}
