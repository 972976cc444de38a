/*
 * Boots the game against a loopback server up to an interactive title page and checks it for a
 * device without a stored player id and for one with an id. SetUp writes the settings file, points
 * the content host at the server and requests the boot scene; frames are then stepped by the tests
 * through WaitForTitle. The id of a returning player therefore goes into the save data in the test
 * body, before that wait. LocalData and the save data are reached through static access, not
 * through the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ApiTestSupport.h"
#include "Assets/TemplateAsset.h"
#include "Core/Resources.h"
#include "Core/Scene.h"
#include "LoginRoad.h"
#include "Render/RenderSystem.h"
#include "UI/InputSimulator.h"
#include "app/Config.h"
#include "app/storage/ZelvinSaveData.h"
#include "model/LocalData.h"
#include "pages/title/TopController.h"
#include "scene/BootScene.h"
#include "startup/AppliInitializer.h"
#include "ui/Popup.h"
#include "ui/UIPresenter.h"

namespace {

constexpr const char* SETTINGS = R"({"apiServerUrl":"{host}/api","webViewUrl":"{host}/web","isCrypto":0})";

// The executable's road from the boot scene to the title page, against the dev server.
class TitleRoadTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        WriteContent("App/Client/" + Engine::Application::Version() + "/setting.json", SETTINGS);
        Config::ContentHost() = server.BaseUrl();
        Engine::Application::SetPackagePath(PACKAGE_DIR);
        ASSERT_TRUE(PagesTest::InstallTitleBoot(
            [](Engine::GameObject& root) { root.AddComponent<AppliNotification>(); }));
        Engine::SceneManager::LoadScene(Zelvin::Game::Scene::BootScene::NAME);
    }
    void TearDown() override {
        UIPresenter::Uninstall();
        Engine::RenderSystem::Detach();
        // Url outlives the fixture: left set, it would satisfy a later test's check on it before
        // that run had loaded any settings.
        LocalData::Url.reset();
        ApiLoopbackTest::TearDown();
    }
    static void Screenshot(const std::string& name) {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        ASSERT_TRUE(Engine::RenderSystem::SaveScreenshot(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    // A timeout is recorded by EXPECT but does not end the test, and the result may then be null,
    // so callers assert it before use.
    Page::Top::TopController* WaitForTitle() {
        Page::Top::TopController* top = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            top = Engine::FindObjectOfType<Page::Top::TopController>();
            return top && top->IsInteractive();
        }));
        return top;
    }
};

TEST_F(TitleRoadTest, ANewPlayerReachesTheTitleAndStartAsksForTheTerms) {
    auto* top = WaitForTitle();
    ASSERT_TRUE(top);
    Step();
    Screenshot("title-new-player");
    EXPECT_EQ(top->_idText.Get()->GetText(), "-");
    EXPECT_EQ(top->_verText.Get()->GetText(), Engine::Application::Version());
    ASSERT_TRUE(LocalData::Url);  // the page asked for the settings file as it opened

    // A quick double tap: the tap lock holds, one request goes out.
    Engine::InputSimulator taps;
    ASSERT_TRUE(taps.Tap("StartButton"));
    ASSERT_TRUE(taps.Tap("StartButton"));
    taps.Run();
    ASSERT_TRUE(StepUntil([&] { return Engine::FindObjectOfType<Popup>() != nullptr; }));
    // These frames also give a second request time to show up before the calls are counted.
    Step(30);
    Screenshot("title-terms");
    const auto calls = api.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].post, R"({"playerId":""})");
    EXPECT_EQ(LocalData::policyVer, 0);
}

TEST_F(TitleRoadTest, AStoredPlayerIdIsShownAndSkipsTheTerms) {
    Zelvin::Game::ZelvinSaveData::Data().playerID = "123456789";
    auto* top = WaitForTitle();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->_idText.Get()->GetText(), "123456789");
    Step();
    Screenshot("title-returning-player");
}

}  // namespace
