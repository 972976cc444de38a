/*
 * Builds the debug menu and its console line in code and registers both as named templates.
 * BuildMenu creates the controller first, then hands it each part it makes, so that the
 * controller's handlers find their labels, tabs and panels. Buttons are made through Tap, which
 * ties a click to a controller method. BuildLine is used later, once for each log message, through
 * the template name stored in the controller. The state built here has to match the controller's
 * defaults: first tab selected, server panel closed.
 */
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/ContentSizeFitter.h"
#include "UI/Image.h"
#include "UI/InputField.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"
#include "ui/debug/DebugMenu.h"

namespace Zelvin::Debug {

namespace {

using namespace TemplateParts;
using Engine::Color;
using Engine::GameObject;

constexpr const char* LINE_TEMPLATE = "DebugGame/LogText";
// Above pages, popups and the loading indicator.
constexpr int SORTING_ORDER = 3000;
constexpr Color PANEL{0.06f, 0.06f, 0.09f, 0.92f};
constexpr Color TAB_ON{0.93f, 0.36f, 0.55f, 1.0f};
constexpr Color TAB_OFF{0.35f, 0.32f, 0.38f, 1.0f};
constexpr Color DIM{0.75f, 0.75f, 0.8f, 1.0f};

// Adds a button whose click runs act on the controller. The listener holds an ObjectRef, so act
// isn't run once the controller is gone.
template <class F>
ButtonBase* Tap(GameObject& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                Color color, const std::string& label, DebugMenuController* menu, F act) {
    auto* button = Button(parent, name, position, size, color, label);
    button->onClick.AddListener([self = Engine::ObjectRef<DebugMenuController>(menu), act] {
        if (auto* live = self.Get()) act(*live);
    });
    return button;
}

void BuildLine(GameObject& root) {
    auto* rt = Root(root, {1000.0f, 24.0f});
    // Both anchors sit at the parent's top left corner, so the line keeps a size of its own and
    // doesn't stretch with the parent.
    rt->SetAnchorMin({0.0f, 1.0f});
    rt->SetAnchorMax({0.0f, 1.0f});
    auto* line = root.AddComponent<LogText>();
    line->text = TemplateParts::Label(root, 16, Color::white(), Engine::TextAnchor::MiddleLeft);
}

void BuildMenu(GameObject& root) {
    UiRoot(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    // Without this the canvas would follow its parent canvas's order and sortingOrder would have
    // no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = SORTING_ORDER;
    root.AddComponent<Engine::CanvasScaler>();
    auto* menu = root.AddComponent<DebugMenuController>();
    // LogCallBack instantiates lines by this name, so it must be the one under which BuildLine is
    // registered.
    menu->logTextTemplate = LINE_TEMPLATE;

    auto* panel = Stretch(root, "MenuPanel");
    Fill(*panel, PANEL);
    menu->menuPanelGo = panel;

    // Left empty, as the controller's Update writes the text on its first run; the same goes for
    // the server address below.
    menu->textPlayerId = Label(*panel, "PlayerId", {-330.0f, 290.0f}, {440.0f, 32.0f}, 20, Color::white(), "",
                               Engine::TextAnchor::MiddleLeft);
    menu->copyBtnGo = Tap(*panel, "CopyButton", {-60.0f, 290.0f}, {90.0f, 36.0f}, TAB_OFF, "コピー", menu,
                          [](DebugMenuController& m) { m.OnClickCopy(); })
                          ->GetGameObject();
    menu->textServerUrl = Label(*panel, "ServerUrl", {-330.0f, 250.0f}, {440.0f, 32.0f}, 20, DIM, "",
                                Engine::TextAnchor::MiddleLeft);
    Tap(*panel, "ServerChangeButton", {-30.0f, 250.0f}, {150.0f, 36.0f}, TAB_OFF, "サーバー変更", menu,
        [](DebugMenuController& m) { m.OnClickServerUrlChange(); });
    Tap(*panel, "CloseButton", {520.0f, 290.0f}, {70.0f, 44.0f}, TAB_ON, "×", menu,
        [](DebugMenuController& m) { m.OnClickClose(); });
    auto* fps = Label(*panel, "Fps", {420.0f, 290.0f}, {110.0f, 32.0f}, 20, DIM, "");
    // Goes on the label's own object, because FpsMeasure::Start looks for the text there.
    fps->GetGameObject()->AddComponent<FpsMeasure>();

    auto on = FlatSprite(TAB_ON, "DebugTabOn");
    auto off = FlatSprite(TAB_OFF, "DebugTabOff");
    // The order matters: OnClickTab takes entry 0 for the selected look and entry 1 for the other.
    menu->tab1BtnSpriteList = {on, off};
    menu->tab2BtnSpriteList = {on, off};
    // The tab buttons are white so that the tint leaves the colours of their sprites unchanged.
    auto* tab1 = Tap(*panel, "Tab1Button", {-460.0f, 200.0f}, {180.0f, 44.0f}, Color::white(), "ログ", menu,
                     [](DebugMenuController& m) { m.OnClickTab(1); });
    auto* tab2 = Tap(*panel, "Tab2Button", {-270.0f, 200.0f}, {180.0f, 44.0f}, Color::white(), "アプリ", menu,
                     [](DebugMenuController& m) { m.OnClickTab(2); });
    auto* tab1Image = tab1->GetGameObject()->GetComponent<Engine::Image>();
    auto* tab2Image = tab2->GetGameObject()->GetComponent<Engine::Image>();
    // Tab 1 starts lit because currentTab starts at 1 and OnClickTab ignores a click on the
    // current tab, so it wouldn't put a wrong first state right.
    tab1Image->SetSprite(on);
    tab2Image->SetSprite(off);
    menu->tabBtnGoList = {tab1Image, tab2Image};

    // The console: lines oldest first in a scrolled column, the stack of the newest below.
    auto* console =
        Child(*panel, "ConsoleTab", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -70.0f}, {-40.0f, -200.0f});
    // The lines take the upper 70 percent of the console and the stack the lower 28, which leaves
    // a gap of 2 percent between them.
    auto* view = Child(*console, "Viewport", {0.0f, 0.3f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Fill(*view, {0.0f, 0.0f, 0.0f, 0.5f});
    view->AddComponent<Engine::RectMask2D>();
    // Awake looks for this object by name, as it does for StackTraceText below, so the names must
    // agree with the ones there.
    auto* wrapper =
        Child(*view, "DebugLogTextWrapper", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // With the pivot at the top, the column grows downward as lines are added and its top edge
    // stays put.
    wrapper->GetTransform()->AsRect()->SetPivot({0.0f, 1.0f});
    auto* column = wrapper->AddComponent<Engine::VerticalLayoutGroup>();
    // Lines keep the height of 24 set in BuildLine, while their width follows the column and not
    // the 1000 given there.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    column->childControlWidth = true;
    column->spacing = 2.0f;
    // Fits the column's height to its lines, which gives the scroll its range: 100 lines of 24
    // with 99 gaps of 2 make 2598 units.
    wrapper->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
        Engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->content = wrapper->GetTransform()->AsRect();
    scroll->viewport = view->GetTransform()->AsRect();
    scroll->horizontal = false;
    menu->consoleScrollRect = scroll;
    menu->logTextWrapper = wrapper;
    auto* stack = Child(*console, "StackTraceText", {0.0f, 0.0f}, {1.0f, 0.28f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Fill(*stack, {0.0f, 0.0f, 0.0f, 0.35f});
    // The label gets an object of its own, apart from the one that carries the fill and the
    // LogText.
    auto* stackLabel = Stretch(*stack, "Label");
    auto* stackText = stack->AddComponent<LogText>();
    stackText->text = TemplateParts::Label(*stackLabel, 13, DIM, Engine::TextAnchor::UpperLeft);
    menu->stackTraceLogText = stackText;

    // Has the same rectangle as the console, so switching tabs swaps the two in place.
    auto* appTab = Child(*panel, "AppTab", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -70.0f}, {-40.0f, -200.0f});
    appTab->SetActive(false);
    // The order is fixed by use: OnClickTab shows entry 0 for tab 1, and AddAppliDebugMenu puts
    // the app's tools under entry 1.
    menu->tabContentGoList = {console, appTab};

    // Added after the tabs, so that it is drawn over them when open.
    auto* server = Centred(*panel, "ApiServerSettingPanel", {0.0f, 0.0f}, {700.0f, 220.0f});
    Fill(*server, {0.2f, 0.18f, 0.22f, 1.0f});
    Label(*server, "Title", {0.0f, 70.0f}, {600.0f, 36.0f}, 22, Color::white(), "APIサーバー");
    auto* field = Panel(*server, "Input", {0.5f, 0.5f}, {0.0f, 10.0f}, {600.0f, 44.0f}, Color::white());
    auto* input = field->GetGameObject()->AddComponent<Engine::InputField>();
    input->textComponent = TemplateParts::Label(*Stretch(*field->GetGameObject(), "Text"), 20, Color::black(),
                                                Engine::TextAnchor::MiddleLeft);
    menu->inputServerUrl = input;
    Tap(*server, "ApplyButton", {-90.0f, -70.0f}, {150.0f, 44.0f}, TAB_ON, "変更", menu,
        [](DebugMenuController& m) { m.OnClickServerUrlChangeExe(); });
    Tap(*server, "CloseButton", {90.0f, -70.0f}, {150.0f, 44.0f}, TAB_OFF, "閉じる", menu,
        [](DebugMenuController& m) { m.OnClickServerUrlChangePanelClose(); });
    // Hidden until OnClickServerUrlChange shows it.
    server->SetActive(false);
    menu->apiServerSettingPanel = server;

    // A handle hanging below the panel: on screen at the top while the panel is hidden above.
    auto* handle = Tap(*panel, "OpenButton", {0.0f, 0.0f}, {72.0f, 36.0f}, {0.06f, 0.06f, 0.09f, 0.6f}, "DBG",
                       menu, [](DebugMenuController& m) { m.OnClickOpen(); });
    // Anchored to the panel's bottom left corner and set 20 units under that edge. With the panel
    // moved up by its height the edge lies at the top of the screen and the handle shows; with the
    // panel open it lies below the screen.
    auto* handleRect = handle->GetTransform()->AsRect();
    handleRect->SetAnchorMin({0.0f, 0.0f});
    handleRect->SetAnchorMax({0.0f, 0.0f});
    handleRect->SetAnchoredPosition({44.0f, -20.0f});
}

}  // namespace

// Has to run before the menu is created from its built-in template and before the first log line
// is made. Registering only stores the builders under their names; the objects are built when a
// template is instantiated.
void RegisterDebugMenuTemplates() {
    Engine::Templates::Register(LINE_TEMPLATE, BuildLine);
    Engine::Templates::Register(DebugMenu::MENU_RESOURCE, BuildMenu);
}

}  // namespace Zelvin::Debug
