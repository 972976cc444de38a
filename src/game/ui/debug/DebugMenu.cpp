/*
 * Runs an on-screen debug menu: a panel that slides in and out, a console of log lines, a frame
 * rate display and two tabs. DebugMenu creates the menu once and keeps a reference to its
 * controller; LogTextWriter passes log messages to that controller, which adds one LogText per
 * message. Clicks only start a slide, and the controller's Update moves the panel frame by frame
 * and lifts the lock at the end. The same Update polls the player id and the server address, and
 * rewrites a label just when its value has changed.
 */
#include "ui/debug/DebugMenu.h"

#include <cmath>
#include <cstdio>

#include "Assets/TemplateAsset.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Resources.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "Input/Input.h"
#include "Time/Time.h"
#include "UI/Image.h"
#include "UI/InputField.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "app/ActionController.h"
#include "app/storage/ZelvinSaveData.h"
#include "net/api/APIManager.h"

namespace Zelvin::Debug {

namespace {

// Works on the name that LogTypeName gives, which must match these spellings; any other name, such
// as that of a plain log, comes out white.
Engine::Color LevelColor(const std::string& name) {
    if (name == "Warning") return {1.0f, 1.0f, 0.0f, 1.0f};
    if (name == "Error" || name == "Exception") return {1.0f, 0.0f, 0.0f, 1.0f};
    if (name == "Assert") return {1.0f, 0.0f, 1.0f, 1.0f};
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

void LogText::SetText(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
    (void)stackTrace;
    // The message and the type's name are kept even when there is no label to show them.
    logText = message;
    logType = Engine::LogTypeName(type);
    if (auto* label = text.Get()) {
        label->SetText(message);
        label->SetColor(LevelColor(logType));
    }
}

void LogText::Delete() {
    Engine::Object::Destroy(GetGameObject());
}

void FpsMeasure::Start() {
    mOldTime = Engine::Time::RealtimeSinceStartup();
    // The text has to sit on the same object as this component; without one the rate is still
    // measured but not shown.
    debugText = GetGameObject()->GetComponent<Engine::Text>();
}

void FpsMeasure::Update() {
    ++mFrame;
    const float now = Engine::Time::RealtimeSinceStartup();
    const float elapsed = now - mOldTime;
    // Frames go on being counted until the interval has passed, and the division uses the real
    // elapsed time: 33 frames in 0.55 seconds give 60.
    if (elapsed < Interval) return;
    mFrameRate = static_cast<float>(mFrame) / elapsed;
    mOldTime = now;
    mFrame = 0;
    if (auto* label = debugText.Get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(mFrameRate));
        label->SetText(text);
    }
}

void DebugMenuController::Awake() {
    // A reference that is already set is kept when no object of that name is found.
    if (auto* wrapper = Engine::GameObject::Find("DebugLogTextWrapper")) logTextWrapper = wrapper;
    if (auto* stack = Engine::GameObject::Find("StackTraceText"))
        stackTraceLogText = stack->GetComponent<LogText>();
}

void DebugMenuController::Start() {
    // Moves the panel up by one height without animation, so the menu starts hidden and the first
    // opening has a height to come down.
    StartSlidePanel(false, false);
}

void DebugMenuController::Update() {
    const std::string& saved = Game::ZelvinSaveData::Data().playerID;
    if (!saved.empty() && saved != currentPlayerId) {
        currentPlayerId = saved;
        if (auto* label = textPlayerId.Get()) label->SetText("プレイヤーID：" + saved);
        if (auto* copy = copyBtnGo.Get()) copy->SetActive(true);
    } else if (saved.empty() && currentPlayerId.empty()) {
        // The placeholder makes this branch run once, as currentPlayerId is no longer empty. A
        // real id saved later differs from "0" and takes the branch above.
        currentPlayerId = "0";
        if (auto* label = textPlayerId.Get()) label->SetText("プレイヤーID：未生成");
        if (auto* copy = copyBtnGo.Get()) copy->SetActive(false);
    }
    const std::string url =
        Game::APIManager::HasInstance() ? Game::APIManager::Instance().baseURL() : std::string();
    // currentApiServerUrl starts as "Default", so the label is written on the first frame even
    // when the address is empty.
    if (url != currentApiServerUrl) {
        currentApiServerUrl = url;
        if (auto* label = textServerUrl.Get())
            label->SetText(url.empty() ? std::string("APIサーバー : 未設定") : "APIサーバー : " + url);
    }

    if (!_sliding) return;
    _slideElapsed += Engine::Time::DeltaTime();
    if (_slideElapsed < SLIDE_TIME) {
        // The curve takes the share of time passed, from 0 to 1: 0.05 seconds into a slide of 0.2
        // it is read at 0.25.
        MovePanel(animCurve.Evaluate(_slideElapsed / SLIDE_TIME));
        return;
    }
    // Frames seldom land exactly on the slide's end, so the last step puts the panel on its full
    // distance.
    MovePanel(1.0f);
    _sliding = false;
    isLock = false;
}

void DebugMenuController::MovePanel(float share) {
    auto* panel = menuPanelGo.Get();
    if (!panel) return;
    auto position = panel->GetTransform()->LocalPosition();
    // Counted from the stored start and not added to the current place, so rounding doesn't build
    // up over the frames.
    position.y = _slideStartY + _slideDistance * share;
    panel->GetTransform()->SetLocalPosition(position);
}

// Slides the panel by one height from wherever it is now, down for in and up for out. It keeps no
// fixed end positions, so a slide must start from a panel at rest; the click handlers see to that
// with isLock.
void DebugMenuController::StartSlidePanel(bool isSlideIn, bool isAnimation) {
    auto* panel = menuPanelGo.Get();
    if (!panel) {
        // With no panel no slide will finish in Update, so the lock is lifted here; otherwise the
        // click handlers would refuse everything from then on.
        isLock = false;
        return;
    }
    // The screen's height in the canvas's units.
    float height = static_cast<float>(Engine::Screen::Height());
    auto* parent = panel->GetTransform()->Parent();
    if (auto* rect = parent ? parent->AsRect() : nullptr; rect && rect->GetRect().height > 0.0f)
        height = rect->GetRect().height;
    // With a parent 720 units high and a panel laid out at y 0, Start leaves it at 720, opening
    // brings it from 720 to 0 and closing takes it back to 720.
    _slideStartY = panel->GetTransform()->LocalPosition().y;
    _slideDistance = isSlideIn ? -height : height;
    _slideElapsed = 0.0f;
    if (!isAnimation) {
        MovePanel(1.0f);
        _sliding = false;
        isLock = false;
        return;
    }
    _sliding = true;
}

void DebugMenuController::OnClickOpen() {
    // Clicks during a slide are dropped, not queued. isOpen changes when the slide begins, so it
    // tells where the panel is heading.
    if (isLock || isOpen) return;
    isLock = true;
    isOpen = true;
    StartSlidePanel(true, true);
}

void DebugMenuController::OnClickClose() {
    if (isLock || !isOpen) return;
    isLock = true;
    isOpen = false;
    StartSlidePanel(false, true);
}

// Tabs are numbered from 1 while the lists start at 0. A click on the current tab does nothing, so
// the template's first state has to agree with currentTab.
void DebugMenuController::OnClickTab(int tabIndex) {
    if (tabIndex == currentTab) return;
    currentTab = tabIndex;
    const bool first = tabIndex == 1;
    if (tabContentGoList.size() >= 2) {
        if (auto* go = tabContentGoList[0].Get()) go->SetActive(first);
        if (auto* go = tabContentGoList[1].Get()) go->SetActive(!first);
    }
    if (tabBtnGoList.size() >= 2 && tab1BtnSpriteList.size() >= 2 && tab2BtnSpriteList.size() >= 2) {
        // Each sprite list holds the selected look first: on tab 2 the first button takes its
        // entry 1 and the second its entry 0.
        if (auto* image = tabBtnGoList[0].Get()) image->SetSprite(tab1BtnSpriteList[first ? 0 : 1]);
        if (auto* image = tabBtnGoList[1].Get()) image->SetSprite(tab2BtnSpriteList[first ? 1 : 0]);
    }
}

void DebugMenuController::OnClickCopy() {
    Engine::Application::SetClipboard(currentPlayerId);
}

void DebugMenuController::LogCallBack(const std::string& condition, const std::string& stackTrace,
                                      Engine::LogType type) {
    // Room is made before the new line is added, so with maxList at 100 the hundredth line stays
    // until the next message comes. The test for an empty list ends the loop when maxList is 0 or
    // less.
    while (!logList.empty() && static_cast<int>(logList.size()) >= maxList) {
        if (auto* oldest = logList.front().Get()) oldest->Delete();
        logList.erase(logList.begin());
    }
    // The stack shown is taken here, at the time of the call; the stackTrace argument isn't
    // displayed, as LogText::SetText ignores it.
    if (auto* stack = stackTraceLogText.Get()) stack->SetText(Engine::StackTraceText(1), "", type);
    auto* wrapper = logTextWrapper.Get();
    auto* line = wrapper ? Engine::Instantiate(logTextTemplate, wrapper->GetTransform()) : nullptr;
    if (auto* text = line ? line->GetComponent<LogText>() : nullptr) {
        text->SetText(condition, stackTrace, type);
        logList.emplace_back(text);
    }
    // The scroll to the bottom, position 0, runs after SCROLL_DELAY, when the controller may be
    // gone, so the reference is checked again then.
    Engine::ObjectRef<DebugMenuController> self(this);
    Game::ActionController(
        [self] {
            auto* live = self.Get();
            if (auto* scroll = live ? live->consoleScrollRect.Get() : nullptr)
                scroll->SetVerticalNormalizedPosition(0.0f);
        },
        SCROLL_DELAY);
}

void DebugMenuController::ErrorLogCallBack(const std::string& condition, const std::string& stackTrace,
                                           Engine::LogType type) {
    // Lets through errors, asserts and exceptions; plain logs and warnings are dropped.
    if (type == Engine::LogType::Error || type == Engine::LogType::Assert ||
        type == Engine::LogType::Exception)
        LogCallBack(condition, stackTrace, type);
}

void DebugMenuController::OnClickServerUrlChange() {
    if (auto* panel = apiServerSettingPanel.Get()) panel->SetActive(true);
}

void DebugMenuController::OnClickServerUrlChangePanelClose() {
    if (auto* panel = apiServerSettingPanel.Get()) panel->SetActive(false);
}

void DebugMenu::CreateDebugMenu() {
    // Makes repeated calls harmless while the menu lives; once it has been destroyed the next call
    // builds a new one.
    if (_debugMenuController.Get()) return;
    auto asset = Engine::Resources::Load<Engine::TemplateAsset>(MENU_RESOURCE);
    // A loaded asset takes precedence, and the template registered under the same name is the
    // fallback.
    auto* go = asset ? Engine::Instantiate(*asset, GetTransform())
                     : Engine::Instantiate(MENU_RESOURCE, GetTransform());
    if (go) _debugMenuController = go->GetComponent<DebugMenuController>();
}

// Creates the menu if needed, even when go is null. Each call adds another copy under the second
// tab, so calling it twice shows the tools twice.
void DebugMenu::AddAppliDebugMenu(const std::shared_ptr<const Engine::TemplateAsset>& go) {
    CreateDebugMenu();
    auto* menu = _debugMenuController.Get();
    if (!menu || !go || menu->tabContentGoList.size() < 2) return;
    if (auto* tab = menu->tabContentGoList[1].Get()) Engine::Instantiate(*go, tab->GetTransform());
}

void DebugMenu::OnclickStart() {
    if (auto* menu = _debugMenuController.Get()) menu->OnClickOpen();
}

void LogTextWriter::Write(const LogMessage& msg, Engine::LogType type) {
    // The search is repeated on each message until a controller is found; messages written before
    // that are not kept for the console.
    if (!logController.Get()) logController = Engine::FindObjectOfType<DebugMenuController>();
    // A message that isn't text still adds a line, but an empty one.
    if (auto* menu = logController.Get()) menu->LogCallBack(msg.isText ? msg.text : std::string(), "", type);
}

}  // namespace Zelvin::Debug

namespace ZelvinDebugGameSample {

void DebugMenuSample::Start() {
    auto* menu = Zelvin::Debug::DebugMenu::Instance();
    menu->CreateDebugMenu();
    menu->AddAppliDebugMenu(appliDebugMenu);
}

void DebugMenuSample::Update() {
    // Reacts to the key's release. During a slide the controller's own lock makes the press have
    // no effect.
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::F1)) return;
    auto* controller = Zelvin::Debug::DebugMenu::Instance()->_debugMenuController.Get();
    if (!controller) return;
    if (controller->isOpen) {
        controller->OnClickClose();
    } else {
        controller->OnClickOpen();
    }
}

}  // namespace ZelvinDebugGameSample
