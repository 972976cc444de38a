/*
 * Runs the top bar and builds its template. BuildHeader lays out the parts and hands their
 * references to a Header component; Awake connects the buttons, and ChangeType then decides which
 * parts a screen shows. Presses leave through installed hooks: page changes through PageChanger,
 * popups through IWidgetFacade, and either does nothing while its hook is absent. SetVisible
 * controls the whole bar, at once or through the Fade coroutine, with _fade holding the one that
 * is running.
 */
#include "ui/header/Header.h"

#include <algorithm>
#include <initializer_list>

#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Time/Time.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "ui/Palette.h"
#include "ui/TextBase.h"
#include "ui/WidgetFacade.h"
#include "ui/header/HeaderPlayer.h"

namespace Components {

namespace {

// Switches the whole game object, whether the reference is to the object itself or to a component
// on it. An empty reference is skipped, so a header lacking some parts still works.
template <class T>
void Show(const Engine::ObjectRef<T>& ref, bool show) {
    if (auto* c = ref.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            c->SetActive(show);
        } else {
            c->GetGameObject()->SetActive(show);
        }
    }
}

}  // namespace

// The slot is a function-local static, so it exists from the first call and can be filled before
// any header is built.
Header::PageChange& Header::PageChanger() {
    static PageChange change;
    return change;
}

void Header::Awake() {
    SingletonFixture::Awake();
    // The base Awake can leave this object due for destruction; it must then not connect any
    // buttons.
    if (IsDestroyPending()) return;
    Engine::ObjectRef<Header> self = this;
    auto bind = [&self](ButtonBase* button, void (Header::*method)()) {
        if (!button) return;
        button->onClick.AddListener([self, method] {
            if (auto* header = self.Get()) (header->*method)();
        });
    };
    bind(_menuButton.Get(), &Header::OnClickMenu);
    bind(_homeButton.Get(), &Header::GoHome);
    bind(_tipsButton.Get(), &Header::OnClickTips);
    // The value parts carry their own press buttons.
    auto partButton = [](auto* part) {
        // The button is looked up on the part's own object, not its children. A missing part or
        // button gives null, which bind ignores.
        return part ? part->GetGameObject()->template GetComponent<ButtonBase>() : nullptr;
    };
    bind(partButton(_gem.Get()), &Header::OnPurchase);
    bind(partButton(_ap.Get()), &Header::OnClickAp);
    bind(partButton(_bp.Get()), &Header::OnClickBp);
}

void Header::Start() {
    _type = HeaderType::Normal;
    Show(_status, true);
    Show(_title, false);
}

// Hides every switchable part first, so the result depends only on the new type and not on the one
// before. The sale icon is hidden too and no case brings it back, so call SetDiaSaleIcon after
// this. The tips button is not touched, but as a child of the title it disappears with it.
void Header::ChangeType(HeaderType type) {
    Show(_status, false);
    Show(_title, false);
    Show(_homeButton, false);
    Show(_menuButton, false);
    Show(_gem, false);
    Show(_ap, false);
    Show(_bp, false);
    Show(_ticket, false);
    Show(_diaSaleIcon, false);
    _type = type;
    auto points = [this] {
        Show(_gem, true);
        Show(_ap, true);
        Show(_bp, true);
    };
    // For example, Ticket shows only the home button and the ticket count, while Title shows the
    // title, the home button and the three point parts.
    switch (type) {
        case HeaderType::Normal:
            Show(_status, true);
            Show(_menuButton, true);
            points();
            break;
        case HeaderType::Title:
            Show(_title, true);
            Show(_homeButton, true);
            points();
            break;
        case HeaderType::Ticket:
            Show(_homeButton, true);
            Show(_ticket, true);
            break;
        case HeaderType::NoHome:
            Show(_title, true);
            points();
            break;
        case HeaderType::Home:
            Show(_homeButton, true);
            break;
        case HeaderType::HomeTitle:
            Show(_title, true);
            Show(_homeButton, true);
            break;
        case HeaderType::OnlyTitle:
            Show(_title, true);
            break;
        case HeaderType::NoTitle:
            Show(_homeButton, true);
            points();
            break;
    }
    // Also ends a running fade and puts alpha back to 1, so a type change always leaves the bar
    // fully shown.
    SetVisible(true, false);
    // Comes after the switching, so the update meets the parts of the new type.
    if (auto* player = IHeaderPlayer::Installed()) player->ForceUpdate();
}

// The page type is kept for OnClickTips, so the button opens the tips belonging to the latest
// title. TIPS_NONE hides the button.
void Header::SetTitle(const std::string& title, int tipsPageType) {
    if (auto* text = _titleText.Get()) text->SetText(title);
    _tipsPageType = tipsPageType;
    Show(_tipsButton, tipsPageType != TIPS_NONE);
}

void Header::SetVisible(bool isVisible, bool isFade) {
    // A fade still running would go on writing alpha and could switch the bar off after this call,
    // so it is stopped first.
    if (_fade) {
        StopCoroutine(_fade);
        _fade = {};
    }
    if (!isFade) {
        // Alpha is set along with the active state, as an earlier fade-out may have left it at 0
        // and the bar would be active but invisible.
        if (auto* group = _canvasGroup.Get()) group->alpha = isVisible ? 1.0f : 0.0f;
        GetGameObject()->SetActive(isVisible);
        return;
    }
    // The bar has to be active during the fade in both directions; when hiding, Fade switches it
    // off at the end.
    GetGameObject()->SetActive(true);
    _fade = StartCoroutine(Fade(this, isVisible));
}

Engine::Routine Header::Fade(Engine::ObjectRef<Header> self, bool isVisible) {
    const float target = isVisible ? 1.0f : 0.0f;
    const float from = self->_canvasGroup ? self->_canvasGroup->alpha : target;
    float elapsed = 0.0f;
    while (elapsed < FADE_TIME) {
        co_await Engine::NextFrame{};
        // The header may have been destroyed while the coroutine waited, so this check must
        // precede every use of self after the wait.
        if (!self) co_return;
        elapsed += Engine::Time::DeltaTime();
        // The cap keeps a long last frame from overshooting: 0.33 seconds elapsed would give 1.1,
        // and alpha would pass its target.
        const float t = std::min(1.0f, elapsed / FADE_TIME);
        if (auto* group = self->_canvasGroup.Get()) group->alpha = from + (target - from) * t;
    }
    // The fade is over, so the handle is cleared and the next SetVisible has nothing to stop.
    self->_fade = {};
    self->GetGameObject()->SetActive(isVisible);
}

void Header::SetDiaSaleIcon(bool isShow) {
    Show(_diaSaleIcon, isShow);
}

void Header::OnClickMenu() {
    // The menu page is requested with history, the home page in GoHome without.
    if (PageChanger()) PageChanger()(MENU_PAGE, true);
}

void Header::GoHome() {
    if (PageChanger()) PageChanger()(HOME_PAGE, false);
}

void Header::OnPurchase() {
    if (auto* facade = IWidgetFacade::Installed()) facade->PurchasePopup();
}

void Header::OnClickAp() {
    PurchaseApOrBpPopup(Zelvin::Game::EnumList::RecoveryItem::AP);
}

void Header::OnClickBp() {
    PurchaseApOrBpPopup(Zelvin::Game::EnumList::RecoveryItem::BP);
}

void Header::PurchaseApOrBpPopup(Zelvin::Game::EnumList::RecoveryItem pointType) {
    if (auto* facade = IWidgetFacade::Installed()) facade->ShowRecoveryPopup(pointType);
}

void Header::OnClickTips() {
    // Covers calls that do not come from the button, which is hidden for TIPS_NONE.
    if (_tipsPageType == TIPS_NONE) return;
    if (auto* facade = IWidgetFacade::Installed()) facade->ShowTipsPopup(_tipsPageType);
}

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// Both anchors are the same point, so size is the real size and position is the offset from that
// point of the parent. Without a colour no Image is added, and the part is only a container.
GameObject* Part(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                 std::optional<Color> color = {}) {
    auto* go = GameObject::CreateUI(name, parent.GetTransform());
    auto* rt = go->GetTransform()->AsRect();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    if (color) go->AddComponent<Engine::Image>()->SetColor(*color);
    return go;
}

Engine::Text* Label(GameObject& parent, const char* name, Vector2 position, Vector2 size, int fontSize,
                    const char* initial, Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
    auto* go = Part(parent, name, {0.5f, 0.5f}, position, size);
    auto* text = go->AddComponent<Engine::Text>();
    text->fontSize = fontSize;
    text->alignment = align;
    text->SetColor(Color::white());
    // Keeps the text from catching presses meant for the button it lies on.
    text->raycastTarget = false;
    text->SetText(initial);
    return text;
}

// Builds a display-only bar: the back plate, a fill area stretched over it, and the fill that the
// slider resizes. SetInteractable(false) stops the player from dragging it.
Engine::Slider* Gauge(GameObject& parent, Vector2 position, Vector2 size, Color fill) {
    auto* go = Part(parent, "Gauge", {0.5f, 0.5f}, position, size, Palette::GAUGE_BACK);
    auto* area = Part(*go, "Fill Area", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* art = area->GetTransform()->AsRect();
    // With anchors from corner to corner and a zero size delta, the area takes the exact size of
    // the gauge.
    art->SetAnchorMax({1.0f, 1.0f});
    auto* fillGo = Part(*area, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, fill);
    auto* slider = go->AddComponent<Engine::Slider>();
    slider->fillRect = fillGo->GetTransform()->AsRect();
    slider->SetInteractable(false);
    return slider;
}

ButtonBase* Button(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                   Color color, const char* label) {
    auto* go = Part(parent, name, anchor, position, size, color);
    Label(*go, "Label", {0.0f, 0.0f}, size, 20, label);
    return go->AddComponent<ButtonBase>();
}

// Positions are offsets from the left or right edge of the bar, and some parts share space on
// purpose of the types: the home button (10 to 110 from the left) lies within the status plate (10
// to 290), and no HeaderType shows both. Check ChangeType before moving a part or showing a new
// combination.
void BuildHeader(GameObject& root) {
    auto* rt = root.GetTransform()->AsRect();
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    // Anchored along the top edge with the pivot at the top, the bar spans the parent's width, as
    // the width delta is 0, and hangs 84 units down.
    rt->SetAnchorMin({0.0f, 1.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    rt->SetSizeDelta({0.0f, 84.0f});
    root.AddComponent<Engine::Image>()->SetColor(Palette::HEADER_BAR);
    auto* group = root.AddComponent<Engine::CanvasGroup>();

    const Vector2 left{0.0f, 0.5f};
    const Vector2 right{1.0f, 0.5f};
    auto* status = Part(root, "Status", left, {150.0f, 0.0f}, {280.0f, 70.0f}, Palette::HEADER_PLATE);
    auto* level = status->AddComponent<HeaderLevel>();
    Label(*status, "LvCaption", {-105.0f, 12.0f}, {60.0f, 30.0f}, 18, "Lv");
    level->_levelText = Label(*status, "Level", {-60.0f, 12.0f}, {70.0f, 36.0f}, 28, "1");
    level->_expText = Label(*status, "Exp", {60.0f, 14.0f}, {150.0f, 28.0f}, 18, "0/0");
    level->_expGuage = Gauge(*status, {30.0f, -18.0f}, {220.0f, 12.0f}, Palette::PINK);

    // Between the home button and the diamond part, with room for its tips button.
    auto* title = Part(root, "Title", left, {300.0f, 0.0f}, {300.0f, 70.0f});
    auto* titleText =
        Label(*title, "TitleText", {-20.0f, 0.0f}, {260.0f, 60.0f}, 30, "", Engine::TextAnchor::MiddleLeft);
    auto* tips = Button(*title, "TipsButton", right, {-10.0f, 0.0f}, {48.0f, 48.0f}, Palette::PINK, "?");
    // Stays hidden until SetTitle gets a page type other than TIPS_NONE.
    tips->GetGameObject()->SetActive(false);

    auto* menu = Button(root, "MenuButton", right, {-60.0f, 0.0f}, {100.0f, 70.0f}, Palette::PINK, "MENU");
    auto* home = Button(root, "HomeButton", left, {60.0f, 0.0f}, {100.0f, 70.0f}, Palette::PINK, "HOME");

    auto* gemGo = Part(root, "Diamond", right, {-600.0f, 0.0f}, {170.0f, 50.0f}, Palette::HEADER_PLATE);
    auto* gem = gemGo->AddComponent<HeaderDiamond>();
    Part(*gemGo, "Icon", left, {20.0f, 0.0f}, {32.0f, 32.0f}, Palette::DIAMOND_BLUE);
    gem->_text =
        Label(*gemGo, "Text", {15.0f, 0.0f}, {120.0f, 40.0f}, 24, "0", Engine::TextAnchor::MiddleRight);
    // Must sit on the part's own object, where Awake looks for it; the same holds for AP and BP.
    gemGo->AddComponent<ButtonBase>();
    // A child of the diamond part, so it is seen only in types that show the diamonds, even after
    // SetDiaSaleIcon(true).
    auto* sale =
        Part(*gemGo, "SaleIcon", {1.0f, 1.0f}, {-10.0f, -4.0f}, {44.0f, 22.0f}, Palette::SALE_YELLOW);
    Label(*sale, "Text", {0.0f, 0.0f}, {44.0f, 22.0f}, 14, "SALE");
    sale->SetActive(false);

    auto* apGo = Part(root, "AP", right, {-400.0f, 0.0f}, {200.0f, 70.0f}, Palette::HEADER_PLATE);
    auto* ap = apGo->AddComponent<HeaderActionPoint>();
    Label(*apGo, "Caption", {-75.0f, 12.0f}, {40.0f, 28.0f}, 18, "AP");
    ap->_apText =
        Label(*apGo, "Value", {-5.0f, 12.0f}, {60.0f, 32.0f}, 26, "00", Engine::TextAnchor::MiddleRight);
    Label(*apGo, "Slash", {33.0f, 12.0f}, {16.0f, 28.0f}, 18, "/");
    ap->_apMaxText =
        Label(*apGo, "Max", {68.0f, 12.0f}, {50.0f, 28.0f}, 18, "00", Engine::TextAnchor::MiddleLeft);
    ap->_apGuage = Gauge(*apGo, {0.0f, -8.0f}, {180.0f, 10.0f}, Palette::AP_GREEN);
    ap->_nextRecoveryTimeText = Label(*apGo, "Next", {0.0f, -26.0f}, {180.0f, 20.0f}, 14, "");
    apGo->AddComponent<ButtonBase>();

    auto* bpGo = Part(root, "BP", right, {-200.0f, 0.0f}, {180.0f, 70.0f}, Palette::HEADER_PLATE);
    auto* bp = bpGo->AddComponent<HeaderBattlePoint>();
    Label(*bpGo, "Caption", {-65.0f, 12.0f}, {40.0f, 28.0f}, 18, "BP");
    bp->_bpText = Label(*bpGo, "Value", {0.0f, 12.0f}, {40.0f, 32.0f}, 26, "0");
    Label(*bpGo, "Slash", {25.0f, 12.0f}, {20.0f, 28.0f}, 18, "/");
    bp->_bpMaxText = Label(*bpGo, "Max", {50.0f, 12.0f}, {40.0f, 28.0f}, 18, "0");
    // Five boxes centred at -56, -28, 0, 28 and 56; each is 22 wide, which leaves gaps of 6. They
    // are appended left to right, so the index in _fillList is the place in the row.
    for (int i = 0; i < 5; ++i) {
        auto* fill = Part(*bpGo, "Fill", {0.5f, 0.5f}, {-56.0f + 28.0f * i, -10.0f}, {22.0f, 10.0f},
                          Palette::POINT_EMPTY);
        bp->_fillList.emplace_back(fill->GetComponent<Engine::Image>());
    }
    bp->_nextRecoveryTimeText = Label(*bpGo, "Next", {0.0f, -26.0f}, {170.0f, 20.0f}, 14, "");
    bpGo->AddComponent<ButtonBase>();

    // Overlaps the places of the menu button and BP, which the Ticket type leaves hidden.
    auto* ticketGo = Part(root, "Ticket", right, {-120.0f, 0.0f}, {200.0f, 50.0f}, Palette::HEADER_PLATE);
    auto* ticket = ticketGo->AddComponent<HeaderTicket>();
    Label(*ticketGo, "Caption", {-50.0f, 0.0f}, {90.0f, 30.0f}, 18, "チケット");
    ticket->_ticketText = Label(*ticketGo, "Text", {50.0f, 0.0f}, {80.0f, 36.0f}, 24, "0");
    ticketGo->SetActive(false);

    auto* header = root.AddComponent<Header>();
    header->_status = status;
    header->_title = title;
    header->_menuButton = menu;
    header->_homeButton = home;
    header->_gem = gem;
    header->_ap = ap;
    header->_bp = bp;
    header->_ticket = ticket;
    header->_titleText = titleText;
    header->_tipsButton = tips;
    header->_canvasGroup = group;
    header->_diaSaleIcon = sale;
    // With the ticket hidden above, this leaves the parts of the Normal type showing, which is
    // also the initial value of _type.
    title->SetActive(false);
    home->GetGameObject()->SetActive(false);
}

}  // namespace

// Only stores the builder under the template name, so it has to run before the header is
// instantiated by that name.
void Header::RegisterTemplate() {
    Engine::Templates::Register(std::string(TEMPLATE), BuildHeader);
}

}  // namespace Components
