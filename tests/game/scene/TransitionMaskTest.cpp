/*
 * Runs the mask animaters that hide the screen during a page change and checks their covers,
 * timing and clean-up. PlayOut covers and PlayIn uncovers, each reporting through a callback: the
 * basic and card masks do so after some frames, the capture mask at once. Creating an animater
 * also creates a mask component in the scene, which the tests reach through the animater's mask
 * reference. Most tests step a little after creation, before they inspect that component.
 */
#include "scene/TransitionMasks.h"

#include <gtest/gtest.h>

#include "Time/Time.h"

#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "HeadlessApp.h"
#include "Render/RenderSystem.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "app/MainThreadDelegator.h"
#include "scene/TransitionSceneAnimater.h"

using namespace Components;
using Zelvin::Game::Scene::TransitionSceneAnimationManager;

namespace {

class MaskTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Zelvin::Game::MainThreadDelegator::Instance();
        Step();
    }
    template <class Mask>
    static int Count() {
        // Counts the mask components found in the scene, which shows whether old masks were really
        // removed.
        return static_cast<int>(Engine::FindObjectsOfType<Mask>().size());
    }
};

}  // namespace

TEST_F(MaskTest, BasicMaskFadesItsCoverInAndOutOverAFifthOfASecond) {
    auto mask = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneBasicMask>();
    Step();
    BasicMask* component = mask->mask.Get();
    ASSERT_NE(component, nullptr);
    EXPECT_FLOAT_EQ(component->_CanvasGroup->alpha, 0.0f);
    bool covered = false;
    mask->PlayOut([&covered] { covered = true; });
    // The cover object is switched on by the call itself, before any frame has passed.
    EXPECT_TRUE(component->_mask->ActiveSelf());
    // Six frames are 0.1 s, half of the fade: the cover is partly visible and the callback is
    // still due. Ten more frames reach beyond the 12 it needs.
    Step(6);
    EXPECT_FALSE(covered);
    EXPECT_GT(component->_CanvasGroup->alpha, 0.0f);
    EXPECT_TRUE(RunUntil([&] { return covered; }, 10));
    EXPECT_FLOAT_EQ(component->_CanvasGroup->alpha, 1.0f);
    bool uncovered = false;
    mask->PlayIn([&uncovered] { uncovered = true; });
    EXPECT_TRUE(RunUntil([&] { return uncovered; }, 20));
    EXPECT_FLOAT_EQ(component->_CanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(component->_mask->ActiveSelf());
}

TEST_F(MaskTest, CaptureMaskShowsABlackPictureHeadlessAndRemovesItselfWhenUncovered) {
    auto mask = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCaptureMask>();
    bool covered = false;
    mask->PlayOut([&covered] { covered = true; });
    EXPECT_TRUE(covered);  // at once
    // The callback came at once, but the picture is only looked up after two frames.
    Step(2);
    CaptureMask* component = mask->mask.Get();
    ASSERT_NE(component, nullptr);
    auto texture = component->_maskImage->texture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), Engine::Screen::Width());
    EXPECT_EQ(texture->Height(), Engine::Screen::Height());
    // No renderer is attached, so there is no frame to copy and the picture is opaque black at
    // screen size.
    EXPECT_EQ(texture->GetPixel(10, 10), (Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    bool uncovered = false;
    mask->PlayIn([&uncovered] { uncovered = true; });
    EXPECT_TRUE(uncovered);
    Step();
    EXPECT_EQ(Count<CaptureMask>(), 0);
    mask->Release();  // finds nothing left to destroy
    Step();
}

TEST_F(MaskTest, CaptureMaskShowsWhatTheScreenReaderGives) {
    // The reader is installed before the mask exists, because the picture is taken without any
    // PlayOut call. A single red pixel tells its texture from the black fallback.
    auto reader = CaptureMask::screenReader().Install([](int width, int height) {
        auto texture = std::make_shared<Engine::Texture2D>(width, height);
        texture->SetPixel(3, 4, Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        return texture;
    });
    auto mask = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCaptureMask>();
    Step(2);
    auto texture = mask->mask->_maskImage->texture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel(3, 4), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(MaskTest, CardMaskHoldsTheCoverHalfASecondAfterItsFade) {
    auto mask = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCardMask>();
    Step();
    bool covered = false;
    mask->PlayOut([&covered] { covered = true; });
    // At 0.45 s the 0.2 s fade is over but the hold is not. The second run reaches 0.8 s, past the
    // 0.7 s total.
    RunFor(0.45);
    EXPECT_FALSE(covered);
    RunFor(0.35);
    EXPECT_TRUE(covered);
    EXPECT_NEAR(mask->mask->_Mask->GetTransform()->LocalPosition().x, CardSenceMask::SLIDE_TO_X, 0.01f);
}

// Frames of 1/60 s: the cover 0.7 s after it starts (0.2 s of fade, then 0.5 s), gone 0.2 s after
// the new page starts to show; the same with the game paused (time scale 0).
TEST_F(MaskTest, CardMaskCallsBackOnRealTimeAlsoWhileTheGameIsPaused) {
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        auto mask = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCardMask>();
        Step();
        CardSenceMask* component = mask->mask.Get();
        ASSERT_NE(component, nullptr);
        EXPECT_FALSE(component->_mask->ActiveSelf());
        Engine::Time::SetTimeScale(scale);
        int frames = 0;
        bool covered = false;
        mask->PlayOut([&covered] { covered = true; });
        EXPECT_TRUE(component->_mask->ActiveSelf());
        // The cap of 120 frames is 2 s, so a callback that never comes fails the check below
        // instead of hanging the test.
        while (!covered && frames < 120) {
            Step();
            ++frames;
        }
        // At 60 frames per second, 0.7 s is 42 frames and the 0.2 s uncovering below is 12; two
        // frames either way are allowed.
        EXPECT_NEAR(frames, 42, 2);
        bool uncovered = false;
        frames = 0;
        mask->PlayIn([&uncovered] { uncovered = true; });
        while (!uncovered && frames < 120) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, 12, 2);
        EXPECT_FALSE(component->_mask->ActiveSelf());
        // The picture stays where the first cover left it.
        EXPECT_NEAR(component->_Mask->GetTransform()->LocalPosition().x, CardSenceMask::SLIDE_TO_X, 0.01f);
        Engine::Time::SetTimeScale(1.0f);
    }
}

// Each install has to remove the mask object of the one before. The transparent mask is not part
// of the sum, so the one object left comes from the basic or card masks, although three of the
// four installs used those.
TEST_F(MaskTest, InstallingMasksOneAfterAnotherLeavesOneMaskObject) {
    auto* manager = TransitionSceneAnimationManager::Instance();
    manager->SetTransitionPrefabSceneAnimater<ChangeSceneBasicMask>();
    manager->SetTransitionPrefabSceneAnimater<ChangeSceneCardMask>();
    manager->SetTransitionPrefabSceneAnimater<ChangeSceneTransparentMask>();
    manager->SetTransitionPrefabSceneAnimater<ChangeSceneBasicMask>();
    Step();
    EXPECT_EQ(Count<BasicMask>() + Count<CardSenceMask>(), 1);
}

TEST_F(MaskTest, WithTheRendererAttachedTheCaptureShowsTheLastDrawnFrame) {
    Engine::RenderOptions options;
    options.width = 64;
    options.height = 48;
    ASSERT_TRUE(Engine::RenderSystem::Attach(options));
    auto* canvas = Engine::GameObject::CreateUI("Screen");
    canvas->AddComponent<Engine::Canvas>();
    auto* fill = Engine::GameObject::CreateUI("Fill", canvas->GetTransform());
    auto* rect = fill->GetTransform()->AsRect();
    // Anchors at opposite corners with a zero size delta stretch the red image over the whole
    // canvas.
    rect->SetAnchorMin(Engine::Vector2{0.0f, 0.0f});
    rect->SetAnchorMax(Engine::Vector2{1.0f, 1.0f});
    rect->SetSizeDelta(Engine::Vector2{0.0f, 0.0f});
    fill->AddComponent<Engine::Image>()->SetColor(Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    // A frame must have been drawn before the mask is created, since the mask copies the last one.
    Step(2);
    auto mask = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCaptureMask>();
    Step(2);
    auto texture = mask->mask->_maskImage->texture;
    // Detaching comes before the checks, because a failed ASSERT returns from the test and would
    // leave the renderer attached. The texture is already held locally.
    Engine::RenderSystem::Detach();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->GetPixel32(10, 10), (Engine::Color32{255, 0, 0, 255}));
}
