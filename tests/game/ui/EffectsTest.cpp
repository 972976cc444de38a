/*
 * Moves the visual effects through simulated frames and checks where they stand at chosen moments.
 * A test builds its own objects, advances time with Step or RunFor, then reads positions, sizes or
 * object counts. The waits are therefore part of the expectations: a changed duration in an effect
 * needs changed waits here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Material.h"
#include "Core/Application.h"
#include "UI/RawImage.h"
#include "UiFixture.h"
#include "ui/effects/BgBlurController.h"
#include "ui/effects/CurtainMove.h"
#include "ui/effects/ImageAnimation.h"
#include "ui/effects/TapEffect.h"
#include "ui/effects/UVSlide.h"

using namespace Engine;

namespace {

class EffectsTest : public UiTest::Fixture {};

// Active objects whose name begins with `name`.
int CountNamed(const std::string& name) {
    // Matching on the prefix counts copies too, whatever follows the template's name in theirs.
    int n = 0;
    for (auto* go : FindObjectsOfType<Transform>()) {
        if (go->GetGameObject()->Name().rfind(name, 0) == 0) ++n;
    }
    return n;
}

TEST_F(EffectsTest, TwoTouchesBeginningTogetherGiveTwoSparklesForASecond) {
    // The switch is application-wide, so the test turns it off again at its end.
    Application::SetMultiTouchEnabled(true);
    auto* sparkle = GameObject::Create("Sparkle");
    sparkle->SetActive(false);
    auto* effect = GameObject::Create("TapEffect")->AddComponent<TapEffect>();
    effect->Effect = sparkle;
    {
        InputSimulator sim;
        sim.TwoFingerTap({100.0f, 100.0f}, {300.0f, 200.0f}, 10);
        sim.Run();
    }
    EXPECT_EQ(CountNamed("Sparkle"), 2) << "two copies of the (inactive) template; held fingers add none";
    RunFor(1.05);
    EXPECT_EQ(CountNamed("Sparkle"), 0);
    // Without a template nothing is made.
    effect->Effect.Reset();
    InputSimulator sim;
    sim.Tap({50.0f, 50.0f});
    sim.Run();
    EXPECT_EQ(CountNamed("Sparkle"), 0);
    Application::SetMultiTouchEnabled(false);
}

TEST_F(EffectsTest, CurtainOpensOnlyAfterItsButtonArrivesAndOnlyOnce) {
    auto* go = GameObject::CreateUI("Curtain", canvas->GetTransform());
    auto* button = GameObject::CreateUI("Next", go->GetTransform())->AddComponent<Image>();
    // The button starts 400 units off and must reach 0 within the 0.5 + 0.1 + 0.5 seconds run
    // below; the first NextAction, at 0.5, falls inside that move.
    button->GetTransform()->SetLocalPosition({400.0f, 0.0f, 0.0f});
    auto* curtain = go->AddComponent<CurtainMove>();
    curtain->nextButton = button;
    int opened = 0;
    curtain->onOpen = [&] { ++opened; };
    Step();
    RunFor(0.5);
    curtain->NextAction();
    RunFor(0.1);
    EXPECT_EQ(opened, 0) << "too early: the button is still moving";
    RunFor(0.5);
    EXPECT_TRUE(curtain->isFinish);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalPosition().x, 0.0f);
    // The reference turns false when the object is destroyed, which a raw pointer could not show.
    ObjectRef<GameObject> alive(go);
    curtain->NextAction();
    curtain->NextAction();
    RunFor(0.2);
    EXPECT_EQ(opened, 1);
    RunFor(1.0);
    EXPECT_FALSE(alive) << "the curtain removes itself once open";
}

TEST_F(EffectsTest, TextureSlidesByDirectionAndBlurRamps) {
    EXPECT_EQ(UVSlide::Offset(UVSlide::SlideDirection::DownRight, 0.15f), (Vector2{-0.15f, 0.15f}));
    EXPECT_EQ(UVSlide::Offset(UVSlide::SlideDirection::UpLeft, 1.0f), (Vector2{1.0f, -1.0f}));
    // A value outside the enum gives no movement.
    EXPECT_EQ(UVSlide::Offset(static_cast<UVSlide::SlideDirection>(42), 1.0f), (Vector2{0.0f, 0.0f}));
    auto* go = GameObject::CreateUI("Stripes", canvas->GetTransform());
    auto* raw = go->AddComponent<RawImage>();
    go->AddComponent<UVSlide>();
    RunFor(1.0);
    EXPECT_NEAR(raw->uvRect->x, -0.15f, 0.01f);
    EXPECT_NEAR(raw->uvRect->y, 0.15f, 0.01f);

    auto* panel = GameObject::CreateUI("Back", canvas->GetTransform());
    auto* image = panel->AddComponent<Image>();
    image->material = std::make_shared<Material>();
    auto* blur = panel->AddComponent<BgBlurController>();
    blur->bgpanel = panel;
    blur->blurOn();
    int frames = 0;
    // The size grows by 0.05 a frame, so 31 frames give 1.55. The condition still holds at FULL
    // itself, so the ramp ends just above it; the limit of 100 ends the loop if the blur never
    // grows.
    while (blur->CurrentSize() <= BgBlurController::FULL && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 31);
    EXPECT_NEAR(blur->CurrentSize(), 1.55f, 0.001f);
    blur->blurOff();
    // More frames than the 31 of the way up, so the size must also stop at exactly 0.
    Step(40);
    EXPECT_EQ(blur->CurrentSize(), 0.0f);
}

TEST_F(EffectsTest, ImageSwaysToTenAndBackEveryFourSeconds) {
    auto* go = GameObject::CreateUI("Arrow", canvas->GetTransform());
    go->GetTransform()->SetLocalPosition({3.0f, 7.0f, 0.0f});
    go->AddComponent<ImageAnimation>();
    struct Sample {
        float at;  // seconds since the start
        float x;
    };
    // Linear curves: the first leg starts from where the element was.
    const Sample samples[] = {{0.9f, 3.0f}, {1.5f, 6.5f}, {1.98f, 9.86f}, {2.5f, 5.0f},
                              {3.5f, 0.0f}, {5.5f, 5.0f}, {5.98f, 9.8f},  {7.5f, 0.0f}};
    // The first leg runs from second 1 to 2: at 1.5 it gives 3 + 7 * 0.5 = 6.5. The way back takes
    // the next second, and the second cycle leaves 0 at second 5, so 5.5 gives 5.
    float now = 0.0f;
    for (const auto& s : samples) {
        // Sample times count from the start, so only the difference is run: 1.5 - 0.9 = 0.6
        // seconds for the second one.
        RunFor(s.at - now);
        now = s.at;
        EXPECT_NEAR(go->GetTransform()->LocalPosition().x, s.x, 0.5f) << "at " << s.at;
        EXPECT_EQ(go->GetTransform()->LocalPosition().y, 7.0f);
    }
}

}  // namespace
