/*
 * Runs the facade's card viewer, tips, download overlay and UI figure with a renderer or with
 * built content behind them, and saves screenshots of some screens. The viewer and tips tests use
 * fake bundles that answer on demand, so the state before an answer can be checked as well as the
 * one after it. The figure test instead loads through a loopback host and steps frames until its
 * callback has run. Tests that read master data take it from the built content, so they depend on
 * the rows and pictures found there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "LoopbackContent.h"
#include "MasterDataFixture.h"
#include "Render/RenderSystem.h"
#include "Scroller/CellView.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "Skeleton/SkeletonGraphic.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/Slider.h"
#include "UiFixture.h"
#include "app/AC.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TipsMasterAccessor.h"
#include "model/Card.h"
#include "ui/Popup.h"
#include "ui/UIBaseCharacter.h"
#include "ui/UIPresenter.h"
#include "ui/ViewCardPop.h"
#include "ui/tips/DownloadProgress.h"
#include "ui/tips/TipsController.h"

namespace {

using Engine::GameObject;
using Engine::ObjectRef;

// The facade drawn at the design size, for a person to look at.
class FacadeScreens : public UiTest::Fixture {
protected:
    // The renderer is attached after the base fixture is set up and detached before that fixture
    // is torn down. A failed attach is fatal here, since the screenshots need it.
    void SetUp() override {
        UiTest::Fixture::SetUp();
        Engine::RenderOptions options;
        options.width = 1136;
        options.height = 640;
        auto attached = Engine::RenderSystem::Attach(options);
        ASSERT_TRUE(attached) << attached.GetError().message;
    }
    // The overlays, the presenter, the popup list and the popup count are static and outlive a
    // test, so they are cleared here while the renderer and the base fixture still exist.
    void TearDown() override {
        AC::ResetOverlays();
        UIPresenter::Uninstall();
        Popup::ResetOpenList();
        AC::activePopupCount = 0;
        Engine::RenderSystem::Detach();
        UiTest::Fixture::TearDown();
    }
    // A failed save is reported without ending the test, so the checks after it still run.
    static void Shot(const std::string& name) {
        std::filesystem::create_directories(UI_SCREENSHOTS);
        auto saved = Engine::RenderSystem::SaveScreenshot(std::string(UI_SCREENSHOTS) + "/" + name + ".png");
        EXPECT_TRUE(saved) << saved.GetError().message;
    }
};

// A portrait card picture: a frame and a band across its top, so the turn shows.
std::vector<std::shared_ptr<Engine::Asset>> CardPicture(const std::string& name) {
    constexpr int W = 256, H = 360;
    auto texture = std::make_shared<Engine::Texture2D>(W, H, name);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The frame is 10 pixels wide and wins over the band. Rows count from the bottom: at x
            // = 128, y = 300 is in the band (300 >= 280), y = 355 is frame and y = 100 is plain
            // card.
            const bool frame = x < 10 || y < 10 || x >= W - 10 || y >= H - 10;
            const bool top = y >= H - 80;
            texture->SetPixel(x, y,
                              frame ? Engine::Color{0.93f, 0.36f, 0.55f, 1.0f}
                              : top ? Engine::Color{0.35f, 0.55f, 0.9f, 1.0f}
                                    : Engine::Color{0.98f, 0.9f, 0.93f, 1.0f});
        }
    texture->Apply();
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect{0, 0, W, H}, {0.5f, 0.5f},
                                         Engine::Sprite::DEFAULT_PIXELS_PER_UNIT, name);
    // The list stands for the contents of one bundle, so it holds the texture along with the
    // sprite cut from it.
    return {sprite, texture};
}

class CardViewerTest : public FacadeScreens {
protected:
    // Requests wait here until AnswerAll, which lets a test look at the viewer before its picture
    // has come.
    UiTest::FakeBundles bundles;
};

TEST_F(CardViewerTest, ThePictureGrowsAndTurnsThenATapAnywhereRemovesIt) {
    bundles.bundles["partial/textures/card/l/1001_2"] = CardPicture("1001_2");
    AC::ViewCardImage("1001_2");
    auto* viewer = Engine::FindObjectOfType<ViewCardPop>();
    ASSERT_NE(viewer, nullptr);
    // Tells later whether the viewer was destroyed; the raw pointer must not be used after the
    // tap.
    ObjectRef<ViewCardPop> viewerRef(viewer);
    EXPECT_EQ(bundles.requests, std::vector<std::string>{"partial/textures/card/l/1001_2"});
    auto* picture = viewer->CardImage->GetTransform();
    // Ten frames pass with the request unanswered, so growth that started with the viewer instead
    // of with the picture would show here.
    Step(10);
    EXPECT_EQ(picture->LocalScale().x, 0.0f) << "nothing grows before the picture is set";

    bundles.AnswerAll();
    // Caught in the middle of the animation; the bounds are wide because only a partly grown
    // picture matters. After 0.3 seconds more it must be at full scale and turned by 90 degrees.
    RunFor(0.15);
    EXPECT_GT(picture->LocalScale().x, 0.1f);
    EXPECT_LT(picture->LocalScale().x, 0.9f);
    Shot("card-viewer-opening");
    RunFor(0.3);
    EXPECT_FLOAT_EQ(picture->LocalScale().x, 1.0f);
    EXPECT_NEAR(picture->LocalEulerAngles().z, 90.0f, 0.01f);
    ASSERT_NE(viewer->CardImage->GetSprite(), nullptr);
    EXPECT_EQ(viewer->CardImage->GetSprite()->Name(), "1001_2");
    Shot("card-viewer");

    // Far from the picture, in a corner of the screen.
    Engine::InputSimulator sim;
    sim.Tap(Engine::Vector2{20.0f, 20.0f});
    sim.Run();
    Step(2);
    EXPECT_FALSE(viewerRef.Get());
}

TEST_F(CardViewerTest, AMissingPictureLeavesTheViewerEmptyAndTappable) {
    AC::ViewCardImage("9999");
    auto* viewer = Engine::FindObjectOfType<ViewCardPop>();
    ASSERT_NE(viewer, nullptr);
    ObjectRef<ViewCardPop> viewerRef(viewer);
    // No bundle was registered for this picture, so the answer is a failure, and the scale must
    // stay at 0 even after the time a normal opening takes.
    bundles.AnswerAll();
    RunFor(0.5);
    EXPECT_EQ(viewer->CardImage->GetTransform()->LocalScale().x, 0.0f);
    Engine::InputSimulator sim;
    // The centre of the 1136 x 640 screen, where the picture would have been: an empty viewer must
    // still take the tap.
    sim.Tap(Engine::Vector2{568.0f, 320.0f});
    sim.Run();
    Step(2);
    EXPECT_FALSE(viewerRef.Get());
}

// The tip pictures the built dev content ships among the package's resources.
class DevContentTipsTest : public FacadeScreens {
protected:
    TestSupport::BuiltContentMasterData master{BUILT_CONTENT_DIR};
    UiTest::FakeBundles bundles;
};

TEST_F(DevContentTipsTest, CardsAndIconsShowABuiltInPictureWhileTheirsLoadsAndWhenItFails) {
    for (auto type :
         {AC::SpriteType::Icon, AC::SpriteType::CardS, AC::SpriteType::CardM, AC::SpriteType::CardL}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto placeholder = Engine::Resources::Load<Engine::Sprite>(AC::GetDummyIconImagePath(type));
        // Without this check a missing placeholder would let the comparisons below pass, null
        // against null.
        ASSERT_NE(placeholder, nullptr);
        auto* image = GameObject::CreateUI("Image")->AddComponent<Engine::Image>();
        int failed = 0;
        // No bundle holds this id, so the request stays open until AnswerAll fails it. The
        // placeholder is checked on both sides of that answer.
        AC::SetSprite(type, "999999", image, {}, [&] { ++failed; });
        EXPECT_EQ(image->GetSprite(), placeholder);
        bundles.AnswerAll();
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(image->GetSprite(), placeholder);
    }
}

TEST_F(DevContentTipsTest, EveryTipOfTheDevContentShowsItsOwnPicture) {
    const auto& tips = Zelvin::Game::MasterDataAccessor::tips->All();
    // With a single tip, cells that all showed the same picture would go unnoticed.
    ASSERT_GE(tips.size(), 2u);
    AC::ShowTipsPopup(tips, {});
    RunFor(0.5);
    auto* controller = Engine::FindObjectOfType<Components::TipsController>();
    ASSERT_NE(controller, nullptr);
    // The list may hold more cells than there are tips; cell i is expected to show tip i.
    ASSERT_GE(controller->cellList.size(), tips.size());
    for (std::size_t i = 0; i < tips.size(); ++i) {
        SCOPED_TRACE(tips[i].image);
        auto* cell = controller->cellList[i].Get();
        ASSERT_NE(cell, nullptr);
        // The argument makes the search include inactive children.
        auto* image = cell->GetGameObject()->GetComponentInChildren<Engine::Image>(true);
        ASSERT_NE(image, nullptr);
        auto sprite = image->GetSprite();
        ASSERT_NE(sprite, nullptr);
        // Compares the objects, not their names: loading the same path again must give the very
        // sprite the cell shows.
        EXPECT_EQ(sprite.get(),
                  Engine::Resources::Load<Engine::Sprite>("textures/tips/" + tips[i].image).get());
        EXPECT_EQ(sprite->Texture()->Width(), 704);
    }
    Shot("tips-dev-content");
    // The popup gets time to close before the overlay is shown and captured.
    controller->Close();
    RunFor(0.5);

    AC::ShowDownloadProgress();
    // The overlay is transparent while nothing is being downloaded, so a pending count is needed
    // for the screenshot to show it.
    bundles.pending = 4;
    Step(2);
    auto* overlay = AC::DownloadProgressOverlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->_tipsImage->GetSprite(), nullptr);
    Shot("download-progress-dev-content");
}

// The UI figure from the dev content's base figure bundle, over the loopback content host.
class DevContentUiFigureTest : public TestSupport::LoopbackContentTest {
protected:
    TestSupport::BuiltContentMasterData master{BUILT_CONTENT_DIR};
};

TEST_F(DevContentUiFigureTest, ACardsFigureStandsOnItsParentInItsOwnTexture) {
    Card card;
    // The built card table must have this row; its texture and character numbers form the name
    // expected below.
    card.masterId = 1001;
    const auto& row = Zelvin::Game::MasterDataAccessor::card->Find(card.masterId);
    auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
    auto* parent = GameObject::CreateUI("Stage", canvas->GetTransform())->GetTransform();
    GameObject* shown = nullptr;
    AC::ShowSdCharaUI(card, parent, [&](GameObject* figure) { shown = figure; });
    // The figure arrives over the loopback host some frames later, and the callback writes to the
    // local variable, so frames are stepped until it is set.
    ASSERT_TRUE(StepUntil([&] { return shown != nullptr; }));
    EXPECT_EQ(shown->GetTransform()->Parent(), parent);
    EXPECT_FLOAT_EQ(shown->GetTransform()->LocalScale().x, 0.75f);
    auto* figure = shown->GetComponent<UIBaseCharacter>();
    ASSERT_NE(figure, nullptr);
    auto* graphic = figure->_skeletonGraphic.Get();
    ASSERT_NE(graphic, nullptr);
    EXPECT_TRUE(graphic->IsValid()) << "the skeleton comes from the base figure bundle";
    // The skeleton is shared by way of the base bundle; what makes the figure this card's own is
    // the texture laid over it.
    ASSERT_NE(graphic->overrideTexture, nullptr);
    char name[16];
    // For sdTextureId 3 and charaId 7 the name is "1003007": the character number is padded to two
    // digits, the texture number is not.
    std::snprintf(name, sizeof name, "100%d0%02d", row.sdTextureId, row.charaId);
    EXPECT_EQ(graphic->overrideTexture->Name(), name);
    // The figure moves: its tracks run with the frames.
    Step(5);
}

}  // namespace
