#include <gtest/gtest.h>

#include <algorithm>

#include "Audio/AudioLibrary.h"
#include "Base/ScreenVersion.h"
#include "FeatureRoad.h"
#include "Tween/UIShortcuts.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "front/AppliAPIManager.h"
#include "media/SoundManager.h"
#include "pages/Features.h"
#include "pages/home/MypageCharacterConciergeView.h"
#include "pages/home/MypageController.h"
#include "pages/home/MypageTemplate.h"
#include "pages/home/PresentTemplate.h"
#include "scene/SceneManager.h"
#include "ui/Badge.h"
#include "ui/Footer.h"
#include "ui/WidgetTemplates.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderItem.h"

namespace {

using Page::Mypage::MypageController;

// A returning player from the title page to the home screen, which the navigator opens from its
// page bundle in the built dev content.
class HomeRoadTest : public PagesTest::FeatureRoad {
protected:
    static std::string Steps() {
        auto* page = Engine::FindObjectOfType<MypageController>();
        if (!page) return "no home page\n";
        std::string text = "home steps:";
        for (const auto& step : page->PreparationSteps())
            text += " " + step;
        return text + "\n";
    }
    static MypageController* InteractiveHome() {
        auto* page = Engine::FindObjectOfType<MypageController>();
        if (!page || !page->isLoadingFinish()) return nullptr;
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        if (scenes && scenes->isProgressing()) return nullptr;
        return page;
    }
};

TEST_F(HomeRoadTest, AReturningPlayerReachesTheHomeScreenFromItsPageBundle) {
    // A player past the tutorial, from the dev content's named state.
    ASSERT_TRUE(api.SetNewPlayerState("tutorialDone").Ok());
    const std::string playerId = RegisterPlayer();
    api.EditHome(playerId, [](Tools::DevHomeState& home) {
        home.AddPresent({{"kindId", 10}, {"assetId", 4}});
        home.AddPresent({{"kindId", 10}, {"assetId", 4}});
    });
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    // The first run on this device downloads the initial data (the page bundles among it).
    ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
    api.ClearCalls();
    AC::Instance()->UserLogin();

    MypageController* home = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (home = InteractiveHome()) != nullptr; }, 6000))
        << Steps() << Diagnose();
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "mypage");
    // The page came from the navigator, under the content wrapper, not from a test.
    EXPECT_TRUE(home->GetTransform()->Parent());
    EXPECT_EQ(home->PreparationSteps(), (std::vector<std::string>{"header", "cards", "bundles", "home/notice",
                                                                  "bgm", "concierge", "event banner"}));
    // The preparation's one request comes after the login chain's.
    const auto endpoints = Endpoints();
    ASSERT_FALSE(endpoints.empty());
    EXPECT_EQ(endpoints.front(), "user/login");
    EXPECT_EQ(endpoints.back(), "home/notice") << Diagnose();
    EXPECT_EQ(std::count(endpoints.begin(), endpoints.end(), "home/notice"), 1);

    Step(40);
    auto* header = Components::Header::Instance();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Type(), Components::HeaderType::Normal);
    EXPECT_TRUE(header->GetGameObject()->ActiveInHierarchy());
    // The home screen has no footer: made, then hidden.
    EXPECT_TRUE(AC::IsFooterCreated());
    if (auto* footer = Footer::Instance()) {
        EXPECT_FALSE(footer->GetGameObject()->ActiveSelf());
    }
    ASSERT_TRUE(home->_presentBoxBadge);
    EXPECT_TRUE(home->_presentBoxBadge->GetGameObject()->ActiveSelf());
    // The header shows the state's player: level 1 with its experience, and its free diamonds.
    ASSERT_TRUE(LocalData::User);
    EXPECT_EQ(LocalData::User->Level(), 1);
    EXPECT_EQ(LocalData::User->nominateCharaId, 1);
    auto* level = Engine::FindObjectOfType<Components::HeaderLevel>();
    ASSERT_TRUE(level && level->_levelText.Get() && level->_expText.Get());
    EXPECT_EQ(level->_levelText.Get()->GetText(), "1");
    EXPECT_EQ(level->_expText.Get()->GetText().rfind("40/", 0), 0u) << level->_expText.Get()->GetText();
    auto* gem = Engine::FindObjectOfType<Components::HeaderDiamond>();
    ASSERT_TRUE(gem && gem->_text.Get());
    EXPECT_EQ(gem->_text.Get()->GetText(), "150");
    Screenshot("home");
}

// The same road from the start-up animation, as the real program boots.
class HomeRoadFromStartUpTest : public HomeRoadTest {
protected:
    void ExtendBoot(Engine::GameObject&) override { AppliInitializer::AddStartUpAnimation(); }
};

TEST_F(HomeRoadFromStartUpTest, TheTitleAndHomePlayTheirMusicAndVoicesFromTheDevContent) {
    // Sheets load and cues decode as ever; the fake only keeps them playing until they are stopped.
    Platform::Audio::FakeAudio audio;
    using Zelvin::Game::Sound::SoundManager;
    ASSERT_TRUE(api.SetNewPlayerState("tutorialDone").Ok());
    RegisterPlayer();
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    Step(2);
    // The title plays from the built-in sheets: its music and the call it drew.
    const char* call = Page::Top::TopController::TITLE_CALLS[static_cast<std::size_t>(top->titleCallIndex)];
    EXPECT_TRUE(SoundManager::Instance()->isLocalMode());
    EXPECT_EQ(audio.PlayingCount("outgame", "mypage"), 1) << Diagnose();
    EXPECT_EQ(audio.PlayingCount("00_gameTop", call), 1) << call << "\n" << Diagnose();

    ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
    AC::Instance()->UserLogin();
    MypageController* home = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (home = InteractiveHome()) != nullptr; }, 6000))
        << Steps() << Diagnose();
    Page::Mypage::MypageCharacterConciergeView* view = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        view = home->_characterConciergeView.Get();
        return view && view->_voiceAudioCtrl != nullptr;
    })) << Diagnose();
    Step(2);
    // Home restarts sound on the downloaded sheets: the music again and the character's line.
    EXPECT_FALSE(SoundManager::Instance()->isLocalMode());
    EXPECT_EQ(audio.PlayingCount("outgame", "mypage"), 1) << Diagnose();
    EXPECT_TRUE(SoundManager::Instance()->BGMCtrl(SoundManager::BGMType::Main)->IsPlaying());
    const std::string sheet = Page::Mypage::MypageCharacterConciergeView::VoiceSheetName(view->_chara.id);
    const std::string& line = view->_currentConciergeMaster.voice;
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(audio.PlayingCount(sheet, line), 1) << sheet << "/" << line << "\n" << Diagnose();
    EXPECT_TRUE(view->_voiceAudioCtrl->IsPlaying());

    // Back to the title, still in download mode: its sheets, mixed-case names among them, come
    // through the asset layer, and no download error stands over the title.
    AC::BackTopPage();
    ASSERT_TRUE(StepUntil([&] {
        top = Engine::FindObjectOfType<Page::Top::TopController>();
        return top && top->IsInteractive();
    })) << Diagnose();
    Step(2);
    EXPECT_FALSE(SoundManager::Instance()->isLocalMode());
    EXPECT_EQ(OpenPopup(), nullptr) << (OpenPopup() ? BodyText(*OpenPopup()) : "");
    call = Page::Top::TopController::TITLE_CALLS[static_cast<std::size_t>(top->titleCallIndex)];
    EXPECT_EQ(audio.PlayingCount("00_gameTop", call), 1) << call << "\n" << Diagnose();
    // Nothing on the way asked for a sheet or cue the content lacks.
    for (const auto& entry : log.Lines()) {
        EXPECT_EQ(entry.message.find("Audio:"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("Fail to"), std::string::npos) << entry.message;
    }
}

// Idle at home the screen is drawn only in the frames where something on it changed (the header's
// clock, the concierge's next line), and each drawn frame equals a full redraw; a tween and a
// scrolling list are drawn in every frame they move.
TEST_F(HomeRoadTest, IdleHomeDrawsOnlyTheFramesThatChange) {
    ASSERT_TRUE(api.SetNewPlayerState("tutorialDone").Ok());
    RegisterPlayer();
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
    AC::Instance()->UserLogin();
    ASSERT_TRUE(StepUntil([&] { return InteractiveHome() != nullptr; }, 6000)) << Steps() << Diagnose();
    Step(120);

    int changed = 0;
    int drawnUnchanged = 0;
    const auto drawnBefore = Engine::RenderSystem::DrawnFrames();
    for (int frame = 0; frame < 600; ++frame) {
        const auto version = Engine::ScreenVersion::Value();
        const auto drawn = Engine::RenderSystem::DrawnFrames();
        Step();
        const bool moved = Engine::ScreenVersion::Value() != version;
        if (moved) ++changed;
        if (!moved && Engine::RenderSystem::DrawnFrames() != drawn) ++drawnUnchanged;
    }
    const auto drawnIdle = Engine::RenderSystem::DrawnFrames() - drawnBefore;
    EXPECT_EQ(drawnUnchanged, 0);
    EXPECT_LE(drawnIdle, static_cast<std::uint64_t>(changed));
    EXPECT_LT(drawnIdle, 120u) << "an idle home should be quiet most of the time";
    std::vector<Engine::Color32> partial, full;
    auto* device = Engine::RenderSystem::Device();
    ASSERT_TRUE(device->ReadPixels(0, 0, device->Width(), device->Height(), partial));
    Engine::RenderSystem::RedrawAll();
    ASSERT_TRUE(device->ReadPixels(0, 0, device->Width(), device->Height(), full));
    EXPECT_TRUE(partial == full);

    // A tween: drawn every frame while it runs.
    auto* canvas = Engine::GameObject::CreateUI("probe canvas");
    canvas->AddComponent<Engine::Canvas>()->sortingOrder = 50;
    auto* probe = Engine::GameObject::CreateUI("probe", canvas->GetTransform());
    auto* image = probe->AddComponent<Engine::Image>();
    probe->GetTransform()->AsRect()->SetSizeDelta({80, 80});
    (void)Platform::Tween::Fade(image, 0.0f, 1.0f);
    Step();
    auto drawn = Engine::RenderSystem::DrawnFrames();
    Step(30);
    EXPECT_EQ(Engine::RenderSystem::DrawnFrames(), drawn + 30) << "a running tween";

    // A list scrolling on after a fling: drawn every frame it moves.
    Engine::Object::DestroyImmediate(canvas);
    auto* listCanvas = Engine::GameObject::CreateUI("list canvas");
    listCanvas->AddComponent<Engine::Canvas>()->sortingOrder = 50;
    auto* viewport = Engine::GameObject::CreateUI("viewport", listCanvas->GetTransform());
    viewport->GetTransform()->AsRect()->SetSizeDelta({200, 200});
    viewport->AddComponent<Engine::RectMask2D>();
    auto* content = Engine::GameObject::CreateUI("content", viewport->GetTransform());
    content->GetTransform()->AsRect()->SetSizeDelta({200, 2000});
    for (int i = 0; i < 20; ++i) {
        auto* row = Engine::GameObject::CreateUI("row", content->GetTransform());
        row->GetTransform()->AsRect()->SetSizeDelta({200, 90});
        row->GetTransform()->AsRect()->SetAnchoredPosition({0.0f, 950.0f - 100.0f * static_cast<float>(i)});
        row->AddComponent<Engine::Image>()->SetColor(i % 2 ? Engine::Color::white() : Engine::Color::blue());
    }
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->content = Engine::ObjectRef<Engine::RectTransform>(content->GetTransform()->AsRect());
    scroll->viewport = Engine::ObjectRef<Engine::RectTransform>(viewport->GetTransform()->AsRect());
    scroll->horizontal = false;
    Step(2);
    scroll->SetVelocity({0.0f, 3000.0f});
    drawn = Engine::RenderSystem::DrawnFrames();
    Step(20);
    EXPECT_EQ(Engine::RenderSystem::DrawnFrames(), drawn + 20) << "a scrolling list";
}

}  // namespace
