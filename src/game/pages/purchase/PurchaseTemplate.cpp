/*
 * Builds the purchase page's object tree in code and registers it under the page's template name.
 * BuildPurchasePage adds the controller, lays out balance, row area and links, and stores each
 * part in the controller field that uses it. The row and popup bodies are built once as inactive
 * templates, which the controller copies when needed.
 */
#include "pages/purchase/PurchaseTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/purchase/PurchaseController.h"
#include "pages/purchase/PurchaseItem.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/webview/WebViewTemplates.h"

namespace Page::Purchase {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The body of a large popup frame, and of a middle one.
constexpr Vector2 BODY_L{1037.0f, 294.0f};
constexpr Vector2 BODY_M{895.0f, 221.0f};
// Three cells of 335 with two gaps of 16 make 1037, the full width of BODY_L, and two rows of 90
// with a gap of 12 take 192 of the content's 196. A change to one of these sizes has to keep that
// sum.
constexpr Vector2 ROW{335.0f, 90.0f};
// Above every popup, below the loading indicator.
constexpr int RAY_MASK_SORTING_ORDER = 1900;

// One balance figure: its caption and the number beside it.
Engine::Text* Balance(GameObject& parent, const std::string& name, const std::string& caption, float x) {
    auto* box = Box(parent, name, TopLeft({x, -26.0f}, {200.0f, 44.0f}), Palette::WHITE);
    Label(*box, "Caption", Stretch({-16.0f, 0.0f}), {Size::CAPTION, Palette::INK, TextAnchor::MiddleLeft},
          caption);
    // The dash stands until the first balance answer replaces it.
    return Label(*box, "Value", Stretch({-16.0f, 0.0f}), {Size::LINE, Palette::PINK, TextAnchor::MiddleRight},
                 "-");
}

// One of the price-and-name groups of a row.
struct Group {
    GameObject* root;
    Engine::Text* quantity;
    Engine::Text* value;
};
Group PriceGroup(GameObject& row, const std::string& name) {
    // The ordinary and limited groups share this layout and lie on top of each other, so a row
    // should show one at a time.
    auto* group = Rect(row, name, Stretch());
    auto* quantity = Label(*group, "Quantity", TopLeft({224.0f, -20.0f}, {200.0f, 30.0f}),
                           {Size::CAPTION, Palette::INK, TextAnchor::MiddleLeft});
    auto* price = Box(*group, "Price", BottomRight({-60.0f, 22.0f}, {100.0f, 30.0f}), Palette::PINK);
    // The text carries the mark that PurchaseItem::PriceText looks for; without it the price would
    // not appear.
    auto* value = Label(*price, "Value", Stretch(), {Size::BODY, Palette::WHITE}, "¥[:value1]");
    return {group, quantity, value};
}

PurchaseItem* BuildRow(GameObject& parent) {
    auto* root = Box(parent, "PurchaseItem", TopLeft({ROW.x / 2.0f, -ROW.y / 2.0f}, ROW), Palette::PANEL);
    auto* item = root->AddComponent<PurchaseItem>();
    item->_purchaseButton = root->AddComponent<ButtonBase>();
    item->_productImage =
        Box(*root, "ProductImage", TopLeft({58.0f, -45.0f}, {100.0f, 76.0f}), Palette::DIAMOND_BLUE)
            ->GetComponent<Engine::Image>();
    auto ordinary = PriceGroup(*root, "NoLimited");
    item->_noLimited = ordinary.root;
    item->_noLimitedQuantity = ordinary.quantity;
    item->_noLimitedValue = ordinary.value;
    auto limited = PriceGroup(*root, "Limited");
    Box(*limited.root, "Mark", TopLeft({30.0f, -12.0f}, {56.0f, 20.0f}), Palette::ALERT);
    Label(*limited.root, "MarkText", TopLeft({30.0f, -12.0f}, {56.0f, 20.0f}), {Size::TINY, Palette::WHITE},
          "限定");
    item->_limited = limited.root;
    item->_limitedQuantity = limited.quantity;
    item->_limitedValue = limited.value;
    // The default wording says sold out. Initialize leaves it alone when an offer's count is 0, so
    // it is what such a row shows.
    item->_limitedText = Label(*limited.root, "LimitedText", TopLeft({224.0f, -44.0f}, {200.0f, 18.0f}),
                               {Size::TINY, Palette::WARN, TextAnchor::MiddleLeft}, "残り: 売り切れ");
    limited.root->SetActive(false);
    // The template itself stays hidden; SetProductList activates each copy.
    root->SetActive(false);
    return item;
}

// A body of one text, for the flow's popups to copy.
GameObject* TextBody(GameObject& parent, const std::string& name, const std::string& text) {
    auto* body = Rect(parent, name, Centre({0.0f, 0.0f}, BODY_M));
    // PurchaseConfirm looks this child up by the name "Text", so renaming it would leave the
    // confirmation blank.
    Label(*body, "Text", Stretch({-40.0f, 0.0f}), {Size::LINE, Palette::INK}, text);
    body->SetActive(false);
    return body;
}

// One link button: its position and the controller field that receives it. The member pointer lets
// one loop build them all, but each click handler is bound in PurchaseController::Create, so a new
// link needs an entry in both places.
struct Link {
    const char* name;
    const char* label;
    float x;
    float width;
    Engine::ObjectRef<ButtonBase> PurchaseController::*field;
};
constexpr Link LINKS[] = {
    {"DiaPrivacyButton", "アプリ専用通貨規約", 140.0f, 240.0f, &PurchaseController::_diaPrivacyButton},
    {"RowAttentionButton", "特商法/資金決済法に基づく表示", 460.0f, 360.0f,
     &PurchaseController::_rowAttentionButton},
    {"HistoryButton", "ダイヤ利用履歴", 880.0f, 240.0f, &PurchaseController::historyButton},
};

void BuildPurchasePage(GameObject& root) {
    UiRoot(root);
    auto* page = root.AddComponent<PurchaseController>();
    auto* body = Rect(root, "Rect", Centre({0.0f, 0.0f}, BODY_L));
    auto* balance =
        Box(*body, "Balance", TopLeft({BODY_L.x / 2.0f, -26.0f}, {BODY_L.x, 52.0f}), Palette::PALE);
    page->_totalDia = Balance(*balance, "TotalDia", "所持ダイヤ", 110.0f);
    page->_chargeDia = Balance(*balance, "ChargeDia", "有償", 320.0f);
    page->_freeDia = Balance(*balance, "FreeDia", "無償", 530.0f);
    // The content spans 58 to 254 below the body's top, between the balance strip, which ends at
    // 52, and the links, which begin at 259.
    auto* content = Rect(*body, "Content", TopLeft({BODY_L.x / 2.0f, -156.0f}, {BODY_L.x, 196.0f}));
    Grid(*content, ROW, {16.0f, 12.0f});
    page->_content = content;
    for (const auto& link : LINKS)
        page->*link.field = Button(*body, link.name, BottomLeft({link.x, 18.0f}, {link.width, 34.0f}),
                                   Palette::HINT, link.label, {Size::SMALL, Palette::WHITE});
    page->_rect = body;
    // The row template hangs under the root and not under the content, because ClearRows destroys
    // every child of the content and would take the template with it.
    page->_itemPref = BuildRow(root);
    page->_atteintion =
        TextBody(root, "Atteintion", "今月の購入額が設定した金額を超えます。\nこのまま購入しますか？");
    page->_limit = TextBody(root, "Limit", "今月の購入上限額を超えるため、\nこれ以上購入できません。");
    page->_parentConfirm =
        TextBody(root, "ParentConfirm",
                 "未成年の方は保護者の同意を得てから購入してください。\n保護者の同意を得ていますか？");
    // Left empty, since the text depends on the product and is written into each copy.
    page->_diaPurchaseConfirm = TextBody(root, "DiaPurchaseConfirm", "");
    page->_webview = std::string(WebViewTemplates::POPUP_BODY);

    // An invisible full-size box with its own canvas. Overriding the sorting lifts it out of the
    // page's order to 1900, so it also covers popups opened over the page, while the loading
    // indicator stays visible above it.
    auto* mask = Box(root, "RayMask", Stretch(), Palette::CLEAR);
    auto* canvas = mask->AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = RAY_MASK_SORTING_ORDER;
    mask->SetActive(false);
    page->_rayMask = mask;
}

}  // namespace

void RegisterPurchaseTemplates() {
    // The name has to equal the one the page bundle's asset carries, or the builder would not be
    // found.
    Engine::Templates::Register(std::string(PURCHASE_TEMPLATE), BuildPurchasePage);
}

}  // namespace Page::Purchase
