/*
 * Boots the game through its boot scene against a loopback server and checks the first title of a
 * run: the splash, the music, the white fade, the logo and the buttons, in that order. SetUp()
 * returns once the splash exists and keeps a reference to it, so each test starts while the
 * opening is still under way. Other tests skip the splash by a tap, clear the cache, which
 * rebuilds the title, and open the support and notice popups. Settings, content host and boot hook
 * are process-wide state, so they are put in place before the scene loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ApiTestSupport.h"
#include "Assets/TemplateAsset.h"
#include "Core/Resources.h"
#include "Core/Scene.h"
#include "LoginRoad.h"
#include "OpenPopups.h"
#include "Render/RenderSystem.h"
#include "UI/InputSimulator.h"
#include "app/AC.h"
#include "app/Config.h"
#include "media/SoundManager.h"
#include "model/LocalData.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadManager.h"
#include "pages/title/TopController.h"
#include "scene/BootScene.h"
#include "startup/AppliInitializer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/UIPresenter.h"

namespace {

constexpr const char* SETTINGS = R"({"apiServerUrl":"{host}/api","webViewUrl":"{host}/web","isCrypto":0})";

// The first title of a run, after the boot scene's splash.
class StartUpAnimationTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        // The base comes first: the server whose address is used below belongs to it.
        ApiLoopbackTest::SetUp();
        // The queue outlives a test; one paused by the last test's server going away holds the
        // settings file back.
        Zelvin::Game::DownloadManager::Reset();
        // The path carries the running version, so the settings file follows a version change
        // without an edit here.
        WriteContent("App/Client/" + Engine::Application::Version() + "/setting.json", SETTINGS);
        Config::ContentHost() = server.BaseUrl();
        Engine::Application::SetPackagePath(PACKAGE_DIR);
        // The hook adds the start-up animation that the wait below looks for. A failed assertion
        // in SetUp() keeps the test body from running.
        ASSERT_TRUE(PagesTest::InstallTitleBoot(
            [](Engine::GameObject&) { AppliInitializer::AddStartUpAnimation(); }));
        Engine::SceneManager::LoadScene(Zelvin::Game::Scene::BootScene::NAME);
        ASSERT_TRUE(StepUntil(
            [] { return Engine::GameObject::Find(Page::Top::TopController::START_UP_ANIMATION); }, 10));
        splash = Engine::GameObject::Find(Page::Top::TopController::START_UP_ANIMATION);
    }
    void TearDown() override {
        UIPresenter::Uninstall();
        Engine::RenderSystem::Detach();
        LocalData::Url.reset();
        Zelvin::Game::DownloadManager::Reset();
        // The base goes last, after the presenter, the renderer and the download queue have been
        // let go.
        ApiLoopbackTest::TearDown();
    }
    static void Screenshot(const std::string& name) {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        // A fatal assertion in a helper leaves just the helper: a screenshot that cannot be saved
        // marks the test as failed, but its remaining steps still run.
        ASSERT_TRUE(Engine::RenderSystem::SaveScreenshot(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    // Found by name only while active; kept for when it has hidden itself.
    Engine::GameObject* Splash() const { return splash.Get(); }
    Engine::ObjectRef<Engine::GameObject> splash;
    Page::Top::TopController* WaitForTitle() {
        Page::Top::TopController* top = nullptr;
        // Expects rather than asserts, so after a timeout the last controller found is still
        // returned. It may be null or not yet interactive.
        EXPECT_TRUE(StepUntil([&] {
            top = Engine::FindObjectOfType<Page::Top::TopController>();
            return top && top->IsInteractive();
        }));
        return top;
    }
    static bool BgmStarted() {
        // A missing sound manager or music controller counts as not started, so this can be asked
        // at any point of the boot.
        auto* sound = Zelvin::Game::Sound::SoundManager::Instance();
        auto bgm = sound ? sound->BGMCtrl(Zelvin::Game::Sound::SoundManager::BGMType::Main) : nullptr;
        return bgm && bgm->IsPlayable();
    }
};

TEST_F(StartUpAnimationTest, TheSplashPlaysOutThenTheMusicTheWhiteFadeTheLogoAndTheButtonsInTurn) {
    Page::Top::TopController* top = nullptr;
    // Waits for the end of loading and not for IsInteractive(), which would come only after the
    // splash this test wants to see.
    ASSERT_TRUE(StepUntil([&] {
        top = Engine::FindObjectOfType<Page::Top::TopController>();
        return top && top->isLoadingFinish();
    }));
    Step(40);
    Screenshot("startup-splash");
    // The splash is playing; nothing of the title takes taps yet.
    EXPECT_TRUE(Splash()->ActiveSelf());
    EXPECT_FALSE(top->_frontCanvas.Get()->ActiveSelf());
    EXPECT_FALSE(top->_topAnimation.Get()->GetGameObject()->ActiveSelf());

    // Its end hides it and starts the music, then the white cover fades.
    ASSERT_TRUE(StepUntil([&] { return !Splash()->ActiveSelf(); }, 300));
    EXPECT_TRUE(BgmStarted());
    // The cover must already be up when the splash hides, or the title would show through before
    // the fade.
    EXPECT_TRUE(top->whiteMask.Get()->GetGameObject()->ActiveSelf());
    Step(15);
    Screenshot("startup-white-fade");
    EXPECT_FALSE(top->_frontCanvas.Get()->ActiveSelf());

    // Order matters from here: the logo's object is active once the cover is gone, while the front
    // canvas with the buttons is still hidden.
    ASSERT_TRUE(StepUntil([&] { return !top->whiteMask.Get()->GetGameObject()->ActiveSelf(); }, 120));
    EXPECT_TRUE(top->_topAnimation.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(top->_frontCanvas.Get()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return top->IsInteractive(); }, 120));
    Step();
    Screenshot("startup-title");
}

TEST_F(StartUpAnimationTest, ATapSkipsTheSplashAndALaterTitleHasNoneAndNoWhiteCover) {
    Page::Top::TopController* top = nullptr;
    // The tap is sent only after loading has finished, so the skip leads straight on to the title.
    ASSERT_TRUE(StepUntil([&] {
        top = Engine::FindObjectOfType<Page::Top::TopController>();
        return top && top->isLoadingFinish();
    }));
    Step(5);
    Engine::InputSimulator sim;
    sim.Tap(Engine::Vector2{568.0f, 320.0f});
    sim.Run();
    // Two frames are far fewer than the splash needs to play out, so its hiding here is the work
    // of the tap.
    Step(2);
    EXPECT_FALSE(Splash()->ActiveSelf());
    ASSERT_TRUE(WaitForTitle());

    // The title built anew (an error path or the cache clear) finds no active splash.
    Engine::ObjectRef<Page::Top::TopController> first(top);
    AC::BackTopPage();
    // Without this wait WaitForTitle() could find the old controller, still alive and interactive,
    // and the check of the cover would look at the wrong title.
    ASSERT_TRUE(StepUntil([&] { return !first.Get(); }));
    auto* again = WaitForTitle();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->whiteMask.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(StartUpAnimationTest, TheCacheClearAsksEmptiesTheCacheAndRebuildsTheTitle) {
    auto* top = WaitForTitle();
    ASSERT_TRUE(top);
    // A cached file that the clear must remove.
    const std::string hash(64, 'a');
    // The client's own helper builds the path, so the file lies where the clear has to look.
    const auto cached =
        Zelvin::Networking::DownloadAsset::DownloadAssetFileUtil::PrependDownloadAssetCachePath(hash);
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    { std::ofstream(cached) << "bytes"; }
    // Remembered to show at the end that the clear leaves the accepted terms alone.
    const int policy = LocalData::policyVer;

    EXPECT_TRUE(PagesTest::TapTitle("ClearCacheButton"));
    Step(30);
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "キャッシュクリア");
    EXPECT_EQ(popups[0].text,
              "キャッシュクリアするとゲームTOPに戻されます。\nよろしいですか？\n\n<size=16>"
              "※ユーザーデータや所持カード、"
              "王子教育進捗などはクリアされません　　　　　　　　　\n※キャッシュを削除すると、写真やサウンド"
              "などのファ"
              "イルを再度取得する必要があります</size>");
    EXPECT_EQ(popups[0].buttons, (std::vector<std::string>{"キャンセル", "OK"}));
    Screenshot("title-cache-clear");

    // Cancel keeps everything.
    ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
    // Gives the popup time to close, and a wrong deletion time to happen, before both are checked.
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    EXPECT_TRUE(std::filesystem::exists(cached));

    EXPECT_TRUE(PagesTest::TapTitle("ClearCacheButton"));
    Step(30);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    // The file is gone as soon as the question is confirmed, before the closing message is
    // answered.
    EXPECT_FALSE(std::filesystem::exists(cached));
    popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "キャッシュクリアしました");
    EXPECT_EQ(popups[0].buttons, (std::vector<std::string>{"OK"}));
    // Taken before the last OK, because that press starts the rebuild and `top` must not be used
    // after it.
    Engine::ObjectRef<Page::Top::TopController> first(top);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return !first.Get(); }));
    ASSERT_TRUE(WaitForTitle());
    EXPECT_EQ(LocalData::policyVer, policy);
}

TEST_F(StartUpAnimationTest, SupportAndNoticesOpenTheirWebPagePopupsEachTap) {
    auto* top = WaitForTitle();
    ASSERT_TRUE(top);
    EXPECT_TRUE(PagesTest::TapTitle("SupportButton"));
    Step(30);
    // The open popup covers the title, so a second tap cannot reach the button.
    EXPECT_FALSE(PagesTest::TapTitle("SupportButton"));
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "サポート");
    EXPECT_EQ(popups[0].buttons, (std::vector<std::string>{"閉じる", "お問い合わせ"}));
    Screenshot("title-support");
    // Closes popups until none is left, since the notice button below can be tapped only on an
    // uncovered title. A press that fails ends the test instead of repeating.
    while (!TestSupport::OpenPopups().empty()) {
        ASSERT_TRUE(TestSupport::PressButton("閉じる"));
        Step(30);
    }
    EXPECT_TRUE(PagesTest::TapTitle("InfoButton"));
    Step(30);
    // Notices are recognised by their PopupTab component, not by a title in the popup list.
    EXPECT_NE(Engine::FindObjectOfType<PopupTab>(), nullptr);
    Screenshot("title-notices");
}

}  // namespace
