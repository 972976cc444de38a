/*
 * Runs the debug menu the way an app does, with a sample component that makes it, and checks its
 * slide, header, console and tabs. SetUp registers the templates, gives the sample its tools asset
 * and only then steps frames, after which the menu controller can be fetched. The tests call the
 * controller's click handlers directly or simulate input, then step frames before reading the
 * result. A renderer is attached as well, so some tests save screenshots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Assets/TemplateAsset.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "Input/Input.h"
#include "Render/RenderSystem.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "app/Config.h"
#include "app/storage/ZelvinSaveData.h"
#include "net/api/APIManager.h"
#include "ui/debug/DebugMenu.h"

namespace {

using Zelvin::Debug::DebugMenu;
using Zelvin::Debug::DebugMenuController;
using Zelvin::Debug::Logger;

class DebugMenuTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Engine::Screen::Reset();
        Engine::Input::Reset();
        // Saved data and the API manager are static, so they are cleared before the menu exists.
        // The header test relies on starting with no player id and no server address.
        Zelvin::Game::ZelvinSaveData::Reset();
        Zelvin::Game::APIManager::Reset();
        Engine::RenderOptions options;
        options.width = Config::CANVAS_WIDTH;
        options.height = Config::CANVAS_HEIGHT;
        ASSERT_TRUE(Engine::RenderSystem::Attach(options));
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        Zelvin::Debug::RegisterDebugMenuTemplates();
        Engine::Templates::Register(ZelvinDebugGameSample::DebugMenuSample::APP_TOOLS_TEMPLATE,
                                    [](Engine::GameObject& root) {
                                        root.AddComponent<Engine::RectTransform>();
                                        root.SetName("AppTool");
                                    });
        auto* sample =
            Engine::GameObject::Create("Sample")->AddComponent<ZelvinDebugGameSample::DebugMenuSample>();
        sample->appliDebugMenu = std::make_shared<Engine::TemplateAsset>(
            "tools", ZelvinDebugGameSample::DebugMenuSample::APP_TOOLS_TEMPLATE);
        // Set before the first frames, so log calls made by the tests reach the menu's console.
        Logger::SetWriter(std::make_shared<Zelvin::Debug::LogTextWriter>());
        Step(2);
        menu = DebugMenu::Instance()->_debugMenuController.Get();
        // A failed assertion here skips the test body, so tests can use menu without checking it.
        // TearDown still runs.
        ASSERT_TRUE(menu);
    }
    void TearDown() override {
        Logger::Reset();
        Engine::RenderSystem::Detach();
        Zelvin::Game::APIManager::Reset();
        Zelvin::Game::ZelvinSaveData::Reset();
        HeadlessApp::TearDown();
        Engine::Input::Reset();
    }
    // Local height of the panel: the canvas height when hidden above the screen, 0 when fully
    // open.
    float PanelY() const { return menu->menuPanelGo.Get()->GetTransform()->LocalPosition().y; }
    static void Screenshot(const std::string& name) {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        // The assertion leaves this helper, not the calling test; the test is marked as failed but
        // goes on.
        ASSERT_TRUE(Engine::RenderSystem::SaveScreenshot(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
    }

    DebugMenuController* menu = nullptr;
};

TEST_F(DebugMenuTest, ThePanelStartsHiddenAboveAndSlidesInAndOutInAFifthOfASecond) {
    const float height = static_cast<float>(Config::CANVAS_HEIGHT);
    EXPECT_FLOAT_EQ(PanelY(), height);
    EXPECT_FALSE(menu->isOpen);
    Screenshot("debug-menu-hidden");

    menu->OnClickOpen();
    EXPECT_TRUE(menu->isLock);
    // The whole slide takes 0.2 s, or 12 frames at this rate. Six frames stop half way, and the
    // eight after them pass the end with two to spare, as do the 14 frames used further down.
    Step(6);  // 0.1 s: part way
    EXPECT_LT(PanelY(), height);
    EXPECT_GT(PanelY(), 0.0f);
    // A close while the slide runs is ignored.
    menu->OnClickClose();
    // isOpen is already true while the panel is still moving; isLock is what marks a running slide
    // and turns clicks away.
    EXPECT_TRUE(menu->isOpen);
    Step(8);
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);
    EXPECT_FALSE(menu->isLock);
    // Opening an open menu does nothing.
    menu->OnClickOpen();
    // A lock here would mean that a second slide had started on a panel already in place.
    EXPECT_FALSE(menu->isLock);

    menu->OnClickClose();
    Step(14);
    EXPECT_FLOAT_EQ(PanelY(), height);
    EXPECT_FALSE(menu->isOpen);

    // The handle left on screen opens it, and so does the key in the window.
    Engine::InputSimulator sim;
    // Tries the button by its full path first and looks it up by name if that fails.
    ASSERT_TRUE(sim.Tap("DebugMenu/DebugMenu(Clone)/MenuPanel/OpenButton") ||
                sim.Tap(Engine::GameObject::Find("OpenButton")));
    sim.Run();
    Step(14);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);
    menu->OnClickClose();
    Step(14);
    sim.KeyPress(Engine::KeyCode::F1);
    sim.Run();
    Step(14);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);
}

TEST_F(DebugMenuTest, TheHeaderFollowsTheSavedPlayerIdAndTheApiServer) {
    // A reference to the live saved data, so the assignment below is seen by the menu without any
    // call to it.
    auto& id = Zelvin::Game::ZelvinSaveData::Data().playerID;
    EXPECT_EQ(menu->textPlayerId.Get()->GetText(), "プレイヤーID：未生成");
    EXPECT_FALSE(menu->copyBtnGo.Get()->ActiveSelf());
    EXPECT_EQ(menu->textServerUrl.Get()->GetText(), "APIサーバー : 未設定");

    id = "1234567";
    Zelvin::Game::APIManager::Instance().SetBaseURL("http://127.0.0.1:8080/api");
    // The header picks up both changes within one frame. The copy button appears with the id, as
    // there is nothing to copy before.
    Step();
    EXPECT_EQ(menu->textPlayerId.Get()->GetText(), "プレイヤーID：1234567");
    EXPECT_TRUE(menu->copyBtnGo.Get()->ActiveSelf());
    EXPECT_EQ(menu->textServerUrl.Get()->GetText(), "APIサーバー : http://127.0.0.1:8080/api");
    menu->OnClickCopy();
    // The bare id is copied, without the label shown in front of it.
    EXPECT_EQ(Engine::Application::Clipboard(), "1234567");
}

TEST_F(DebugMenuTest, TheConsoleKeepsTheNewestHundredLinesColouredByLevel) {
    Logger::Log("plain line");
    Logger::LogWarning("a warning");
    Logger::LogError("an error");
    Logger::Log(7);  // not a text: an empty line
    ASSERT_EQ(menu->logList.size(), 4u);
    struct Case {
        std::size_t index;
        const char* text;
        const char* type;
        Engine::Color color;
    };
    // Level decides colour: white for a plain log, yellow for a warning, red for an error. The
    // number 7 still makes a row, typed "Log", but with empty text.
    const Case cases[] = {{0, "plain line", "Log", {1, 1, 1, 1}},
                          {1, "a warning", "Warning", {1, 1, 0, 1}},
                          {2, "an error", "Error", {1, 0, 0, 1}},
                          {3, "", "Log", {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* line = menu->logList[c.index].Get();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->logText, c.text);
        EXPECT_EQ(line->logType, c.type);
        EXPECT_EQ(line->text.Get()->GetColor(), c.color);
    }
    // Only the failing levels pass the error filter.
    menu->ErrorLogCallBack("skipped", "", Engine::LogType::Warning);
    menu->ErrorLogCallBack("asserted", "", Engine::LogType::Assert);
    ASSERT_EQ(menu->logList.size(), 5u);
    EXPECT_EQ(menu->logList.back().Get()->logType, "Assert");
    EXPECT_EQ(menu->logList.back().Get()->text.Get()->GetColor(), (Engine::Color{1, 0, 1, 1}));

    menu->OnClickOpen();
    Step(20);
    Screenshot("debug-menu-console");

    for (int i = 0; i < 100; ++i)
        Logger::Log("line " + std::to_string(i));
    Step(2);
    ASSERT_EQ(menu->logList.size(), 100u);
    EXPECT_EQ(menu->logList.front().Get()->logText, "line 0");
    EXPECT_EQ(menu->logList.back().Get()->logText, "line 99");
    // Counted after two frames: the rows dropped from the list must also have left the wrapper, or
    // the scene would keep growing with the log.
    EXPECT_EQ(menu->logTextWrapper.Get()->GetTransform()->ChildCount(), 100);
}

TEST_F(DebugMenuTest, TabsSwapContentAndButtonLooksAndTheAppTabHoldsTheAppsTools) {
    // Tabs are numbered from 1 in OnClickTab and currentTab, but the lists are indexed from 0.
    auto* console = menu->tabContentGoList[0].Get();
    auto* app = menu->tabContentGoList[1].Get();
    EXPECT_TRUE(console->ActiveSelf());
    EXPECT_FALSE(app->ActiveSelf());
    ASSERT_EQ(app->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(app->GetTransform()->GetChild(0)->GetGameObject()->Name(), "AppTool(Clone)");

    menu->OnClickTab(2);
    EXPECT_EQ(menu->currentTab, 2);
    EXPECT_FALSE(console->ActiveSelf());
    EXPECT_TRUE(app->ActiveSelf());
    // In both sprite lists, index 0 is the look of the selected tab and index 1 that of the other.
    // With tab 2 chosen, the first button takes sprite 1 and the second takes sprite 0.
    EXPECT_EQ(menu->tabBtnGoList[0].Get()->GetSprite(), menu->tab1BtnSpriteList[1]);
    EXPECT_EQ(menu->tabBtnGoList[1].Get()->GetSprite(), menu->tab2BtnSpriteList[0]);
    menu->OnClickTab(1);
    EXPECT_TRUE(console->ActiveSelf());
    EXPECT_EQ(menu->tabBtnGoList[0].Get()->GetSprite(), menu->tab1BtnSpriteList[0]);
    EXPECT_EQ(menu->tabBtnGoList[1].Get()->GetSprite(), menu->tab2BtnSpriteList[1]);

    menu->OnClickServerUrlChange();
    EXPECT_TRUE(menu->apiServerSettingPanel.Get()->ActiveSelf());
    menu->OnClickServerUrlChangePanelClose();
    EXPECT_FALSE(menu->apiServerSettingPanel.Get()->ActiveSelf());

    // A second menu is not made.
    DebugMenu::Instance()->CreateDebugMenu();
    EXPECT_EQ(DebugMenu::Instance()->_debugMenuController.Get(), menu);
}

}  // namespace
