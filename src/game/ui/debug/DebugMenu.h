#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Animation/AnimationCurve.h"
#include "Base/Debug.h"
#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "app/SingletonFixture.h"
#include "app/debug/Logger.h"

namespace Engine {
class Image;
class InputField;
class ScrollRect;
class Sprite;
class TemplateAsset;
class Text;
}  // namespace Engine

namespace Zelvin::Debug {

// One line of the on-screen console.
class LogText : public Engine::Copyable<LogText, Engine::Behaviour> {
public:
    std::string logText;
    std::string logType;
    Engine::ObjectRef<Engine::Text> text;

    void SetText(const std::string& message, const std::string& stackTrace, Engine::LogType type);
    void Delete();

    static constexpr auto REFS = Engine::Refs(&LogText::text);
};

// Frames per second over each half second of real time, on the text of its object.
class FpsMeasure : public Engine::Copyable<FpsMeasure, Engine::Behaviour> {
public:
    float Interval = 0.5f;
    int mFrame = 0;
    float mOldTime = 0.0f;
    float mFrameRate = 0.0f;
    Engine::ObjectRef<Engine::Text> debugText;

protected:
    void Start() override;
    void Update() override;
};

// The menu that slides in from the top: player id, API server, a log console and an app tab.
class DebugMenuController : public Engine::Copyable<DebugMenuController, Engine::Behaviour> {
public:
    static constexpr float SLIDE_TIME = 0.2f;
    static constexpr float SCROLL_DELAY = 0.1f;

    Engine::ObjectRef<Engine::GameObject> menuPanelGo;
    Engine::AnimationCurve animCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::ObjectRef<Engine::Text> textPlayerId;
    Engine::ObjectRef<Engine::Text> textServerUrl;
    Engine::ObjectRef<Engine::GameObject> copyBtnGo;
    Engine::ObjectRef<Engine::GameObject> apiServerSettingPanel;
    Engine::ObjectRef<Engine::InputField> inputServerUrl;
    std::vector<Engine::ObjectRef<Engine::GameObject>> tabContentGoList;
    std::vector<Engine::ObjectRef<Engine::Image>> tabBtnGoList;
    std::vector<std::shared_ptr<Engine::Sprite>> tab1BtnSpriteList;
    std::vector<std::shared_ptr<Engine::Sprite>> tab2BtnSpriteList;
    int maxList = 100;
    std::string logTextTemplate;
    Engine::ObjectRef<Engine::ScrollRect> consoleScrollRect;
    Engine::ObjectRef<Engine::GameObject> logTextWrapper;
    Engine::ObjectRef<LogText> stackTraceLogText;
    std::vector<Engine::ObjectRef<LogText>> logList;
    bool isLock = false;
    bool isOpen = false;
    std::string currentPlayerId;
    int currentTab = 1;
    std::string currentApiServerUrl = "Default";

    void OnClickOpen();
    void OnClickClose();
    void OnClickTab(int tabIndex);
    void OnClickCopy();
    void LogCallBack(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    void ErrorLogCallBack(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    void OnClickServerUrlChange();
    void OnClickServerUrlChangePanelClose();
    // Changing the server has no behaviour yet.
    void OnClickServerUrlChangeExe() {}
    void StartSlidePanel(bool isSlideIn, bool isAnimation);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MovePanel(float share);
    // The slide in progress.
    bool _sliding = false;
    float _slideElapsed = 0.0f;
    float _slideStartY = 0.0f;
    float _slideDistance = 0.0f;

public:
    static constexpr auto REFS =
        Engine::Refs(&DebugMenuController::menuPanelGo, &DebugMenuController::textPlayerId,
                     &DebugMenuController::textServerUrl, &DebugMenuController::copyBtnGo,
                     &DebugMenuController::apiServerSettingPanel, &DebugMenuController::inputServerUrl,
                     &DebugMenuController::tabContentGoList, &DebugMenuController::tabBtnGoList,
                     &DebugMenuController::consoleScrollRect, &DebugMenuController::logTextWrapper,
                     &DebugMenuController::stackTraceLogText, &DebugMenuController::logList);
};

// The holder of the one debug menu.
class DebugMenu : public Util::SingletonFixture<DebugMenu> {
public:
    static constexpr const char* MENU_RESOURCE = "DebugGame/DebugMenu";

    Engine::ObjectRef<DebugMenuController> _debugMenuController;

    void CreateDebugMenu();
    // The app's own tools under the second tab.
    void AddAppliDebugMenu(const std::shared_ptr<const Engine::TemplateAsset>& go);
    void OnclickStart();
};

// Writes to the menu's console, finding the menu among the loaded objects when it has none.
class LogTextWriter : public ILogWriter {
public:
    Engine::ObjectRef<DebugMenuController> logController;

    void OnLog(const LogMessage& msg) override { Write(msg, Engine::LogType::Log); }
    void OnLogWarning(const LogMessage& msg) override { Write(msg, Engine::LogType::Warning); }
    void OnLogError(const LogMessage& msg) override { Write(msg, Engine::LogType::Error); }

private:
    void Write(const LogMessage& msg, Engine::LogType type);
};

// Registers the menu's built-in templates ("DebugGame/DebugMenu" and the console line).
void RegisterDebugMenuTemplates();

}  // namespace Zelvin::Debug

namespace ZelvinDebugGameSample {

// Creates the debug menu when it starts and adds the app's tool object to its app tab; a key
// (F1) opens and closes it in the window.
class DebugMenuSample : public Engine::Copyable<DebugMenuSample, Engine::Behaviour> {
public:
    static constexpr const char* APP_TOOLS_TEMPLATE = "DebugGame/AppTools";
    std::shared_ptr<const Engine::TemplateAsset> appliDebugMenu;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ZelvinDebugGameSample
