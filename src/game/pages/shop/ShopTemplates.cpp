/*
 * Builds the object trees of the shop top page and the shop item page in code and registers each
 * builder under its template name. A builder adds the page component to the root, creates the
 * parts with the TemplateParts helpers and stores those the page needs in the component's fields,
 * so no lookup by name is needed later. The item tile, the list row, the diamond confirmation and
 * the concierge view are built under the same root but left inactive. Positions count from the
 * anchored corner or edge, so parts below a top anchor have a negative y.
 */
#include "pages/shop/ShopTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/shop/DiamondConfirm.h"
#include "pages/shop/ShopItemListIcon.h"
#include "pages/shop/ShopItemTopScene.h"
#include "pages/shop/ShopTopScene.h"
#include "pages/shop/ShopView.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CharacterConciergeView.h"

namespace Page::Shop {

namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Sizes both the tile and its bottom strip, so the two stay equally wide. A row of 960 has room
// for three tiles (900); a fourth would need 1200.
constexpr Vector2 TILE{300.0f, 200.0f};
// The row template and the scroller both take this width, so a change here keeps the rows as wide
// as the list.
constexpr float LIST_WIDTH = 960.0f;

// Switches the object off and hands the component back, so a builder can end in a single return.
// Pass the object the component sits on, as each builder here does.
template <class T>
T* Hidden(GameObject& object, T* component) {
    object.SetActive(false);
    return component;
}

// A small mark over a corner of a tile.
GameObject* Tag(GameObject& owner, const std::string& name, const Place& place, Engine::Color color,
                const std::string& text) {
    auto* tag = Box(owner, name, place, color);
    Label(*tag, "Label", Stretch({-4.0f, -2.0f}), {Size::TINY, Palette::WHITE}, text);
    return tag;
}

// One tile: the icon, name and price, the marks of the term and the limit, the lock.
ShopItemListIcon* BuildTile(GameObject& parent) {
    // The position is that of the box's centre: half the size to the right and half down, {150,
    // -100}, makes the 300 by 200 tile start exactly at the parent's top left corner.
    auto* root =
        Box(parent, "ShopItemListIcon", TopLeft({TILE.x / 2.0f, -TILE.y / 2.0f}, TILE), Palette::PANEL);
    auto* tile = root->AddComponent<ShopItemListIcon>();
    tile->_button = root->AddComponent<ButtonBase>();
    // Relies on Box giving its object an Image; the field keeps that component so the picture can
    // be set later.
    tile->_icon = Box(*root, "Icon", TopLeft({62.0f, -70.0f}, {96.0f, 96.0f}), Palette::MIST)
                      ->GetComponent<Engine::Image>();
    tile->_name = Label(*root, "Name", TopLeft({210.0f, -40.0f}, {170.0f, 56.0f}),
                        {Size::CAPTION, Palette::INK, TextAnchor::MiddleLeft});
    auto* price = Box(*root, "Price", TopLeft({200.0f, -100.0f}, {170.0f, 36.0f}), Palette::PALE);
    Box(*price, "Dia", Centre({-66.0f, 0.0f}, {24.0f, 24.0f}), Palette::DIAMOND_BLUE);
    tile->_price =
        Label(*price, "Text", Stretch({-40.0f, 0.0f}), {Size::BODY, Palette::INK, TextAnchor::MiddleRight});
    tile->_number =
        Label(*root, "Number", TopLeft({62.0f, -130.0f}, {100.0f, 20.0f}), {Size::TINY, Palette::HINT});
    // Groups the limit and the term marks under one object, so both can be hidden with one switch.
    // In the 300 width the left mark spans 5 to 145 and the right one 155 to 295, leaving 10
    // between them.
    auto* limited = Rect(*root, "LimitedView", BottomCentre({0.0f, 28.0f}, {TILE.x, 52.0f}));
    tile->_limitedView = limited;
    auto* upper = Box(*limited, "UpperLimit", BottomLeft({75.0f, 14.0f}, {140.0f, 26.0f}), Palette::LILAC);
    tile->_upperLimit = upper;
    // This caption is fixed; just the count beside it is kept in a field.
    Label(*upper, "Caption", BottomLeft({40.0f, 13.0f}, {80.0f, 26.0f}), {Size::TINY, Palette::WHITE},
          "残り");
    tile->_upperLimitText =
        Label(*upper, "Text", BottomLeft({105.0f, 13.0f}, {60.0f, 26.0f}), {Size::SMALL, Palette::WHITE});
    auto* balloon =
        Box(*limited, "TimeLimitBaloon", BottomRight({-75.0f, 14.0f}, {140.0f, 26.0f}), Palette::ORANGE);
    tile->_timeLimitBaloon = balloon;
    tile->_timeLimitText = Label(*balloon, "Text", Stretch(), {Size::SMALL, Palette::WHITE});
    tile->_resetTimeText = Tag(*root, "ResetTimeText", BottomCentre({0.0f, 48.0f}, {200.0f, 22.0f}),
                               Palette::HINT, "毎日5時にリセット");
    // Starts switched off, unlike the other marks, so a tile mentions no daily reset until it is
    // turned on.
    tile->_resetTimeText->SetActive(false);
    tile->_new = Tag(*root, "New", TopLeft({30.0f, -14.0f}, {52.0f, 22.0f}), Palette::ALERT, "NEW");
    tile->_setDitailButton = Button(*root, "SetDitailButton", TopRight({-40.0f, -150.0f}, {72.0f, 30.0f}),
                                    Palette::PINK, "詳細", {Size::TINY, Palette::WHITE});
    // Stretched over the whole tile and created after the other parts it covers. It starts active,
    // so a tile made from this one looks locked until the lock is switched off.
    auto* lock = Box(*root, "Lock", Stretch(), Palette::DIM);
    Label(*lock, "Text", Stretch(), {Size::LINE, Palette::WHITE}, "購入上限");
    tile->_lock = lock;
    return Hidden(*root, tile);
}

// The row starts without tiles; BuildShopItemTop gives it the tile template afterwards. Its height
// is the page's CELL_HEIGHT, so page and row share one number.
ShopView* BuildRow(GameObject& parent) {
    auto* row = Rect(parent, "ShopView",
                     TopLeft({LIST_WIDTH / 2.0f, -ShopItemTopScene::CELL_HEIGHT / 2.0f},
                             {LIST_WIDTH, ShopItemTopScene::CELL_HEIGHT}));
    Row(*row, 20.0f);
    auto* view = row->AddComponent<ShopView>();
    view->cellIdentifier = "shopitem";
    return Hidden(*row, view);
}

DiamondConfirm* BuildDiamondConfirm(GameObject& parent) {
    auto* body = Rect(parent, "DiamondConfirm", Centre({0.0f, 0.0f}, {700.0f, 280.0f}));
    auto* confirm = body->AddComponent<DiamondConfirm>();
    struct Line {
        const char* caption;
        float y;
        Engine::ObjectRef<Engine::Text> DiamondConfirm::*field;
    };
    // Each entry ties a caption to the member that receives its value text, so the loop below
    // needs no case per line. Steps of 80 with rows 56 high leave gaps of 24, and the rows span
    // 108 to -108 inside the body's 140 to -140.
    static constexpr Line LINES[] = {{"所持ダイヤ", 80.0f, &DiamondConfirm::TotalDia},
                                     {"有償ダイヤ", 0.0f, &DiamondConfirm::ChargeDia},
                                     {"無償ダイヤ", -80.0f, &DiamondConfirm::FreeDia}};
    for (const auto& line : LINES) {
        // The caption is also the object's name, so rewording one renames the other.
        auto* row = Box(*body, line.caption, Centre({0.0f, line.y}, {560.0f, 56.0f}), Palette::PALE);
        Label(*row, "Caption", Stretch({-40.0f, 0.0f}), {Size::LINE, Palette::INK, TextAnchor::MiddleLeft},
              line.caption);
        confirm->*line.field = Label(*row, "Value", Stretch({-40.0f, 0.0f}),
                                     {Size::NUMBER, Palette::PINK, TextAnchor::MiddleRight});
    }
    return Hidden(*body, confirm);
}

// The shop top's doors, as a table.
struct Door {
    const char* name;
    const char* label;
    Place place;
    Engine::Color color;
    // The page field that receives the built button; a pointer to member lets one loop fill a
    // different field for each door.
    Engine::ObjectRef<ButtonBase> ShopTopScene::*field;
};
// The doors at y -400 share a line: centres -365 and -145 with a width of 210 span -470 to -260
// and -250 to -40, so 10 stays free between them. Check this sum when changing either.
const Door DOORS[] = {
    {"ItemListButton", "アイテムショップ", TopRight({-260.0f, -150.0f}, {420.0f, 110.0f}), Palette::PINK,
     &ShopTopScene::_itemListButton},
    {"SelectTicketButton", "メダル交換所", TopRight({-260.0f, -280.0f}, {420.0f, 110.0f}), Palette::LILAC,
     &ShopTopScene::_selectTicketButton},
    {"PurchaseButton", "ダイヤ購入", TopRight({-365.0f, -400.0f}, {210.0f, 80.0f}), Palette::DIAMOND_BLUE,
     &ShopTopScene::_purchaseButton},
    {"DiaConfirmButton", "所持ダイヤ確認", TopRight({-145.0f, -400.0f}, {210.0f, 80.0f}), Palette::ORANGE,
     &ShopTopScene::_diaConfirmButton},
    {"ShopHistoryButton", "ダイヤ利用履歴", TopRight({-145.0f, -495.0f}, {210.0f, 70.0f}), Palette::HINT,
     &ShopTopScene::_shopHistoryButton},
};

void BuildShopTop(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<ShopTopScene>();
    page->_characterConciergeArea =
        Box(root, "CharacterConciergeArea", BottomLeft({300.0f, 330.0f}, {520.0f, 420.0f}), Palette::CLEAR)
            ->GetTransform();
    // Built under the root and stretched, not placed in the area itself; a copy put into the area
    // would take on its 520 by 420 size.
    page->_characterConciergeTemplate = BuildConciergeView(root);
    for (const auto& door : DOORS)
        page->*door.field =
            Button(root, door.name, door.place, door.color, door.label, {Size::LINE, Palette::WHITE});
    // Must follow the loop, since _selectTicketButton is empty until the doors are built. As a
    // child of the button, the badge's parent moves and hides with it.
    page->_selectTicketBadgeParent = Rect(*page->_selectTicketButton->GetGameObject(), "BadgeParent",
                                          TopRight({-10.0f, -10.0f}, {60.0f, 60.0f}))
                                         ->GetTransform();
    page->_diaConfirmPopup = BuildDiamondConfirm(root);
}

void BuildShopItemTop(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<ShopItemTopScene>();
    page->_content = Rect(root, "Content", Stretch())->GetTransform();
    auto* list =
        Box(root, "ShopListScroller", TopLeft({568.0f, -292.0f}, {LIST_WIDTH, 400.0f}), Palette::VEIL);
    // Clips the rows to the list's rectangle; without it, rows scrolled past the edge would draw
    // over the rest of the page.
    list->AddComponent<Engine::RectMask2D>();
    page->shopListScroller = list->AddComponent<Platform::Scroller::Scroller>();
    page->shopItemList = BuildRow(root);
    // The row has to exist first, as it holds the reference to the tile. Both templates hang under
    // the root and not under the scroller, which keeps them apart from the list's own rows.
    page->shopItemList->_shopItemListIcon = BuildTile(root);
    const TextStyle small{Size::CAPTION, Palette::WHITE};
    page->_rowAttentionButton =
        Button(root, "RowAttentionButton", BottomLeft({250.0f, 124.0f}, {300.0f, 40.0f}), Palette::HINT,
               "特定商取引法に基づく表記", small);
    page->_shopHistoryButton =
        Button(root, "ShopHistoryButton", BottomLeft({540.0f, 124.0f}, {240.0f, 40.0f}), Palette::HINT,
               "ダイヤ利用履歴", small);
}

}  // namespace

// Declared in the header and so kept out of the unnamed namespace. The picture spans y 0 to 420,
// the full height of the shop top's concierge area, so the two sizes should change together.
Components::CharacterConciergeView* BuildConciergeView(GameObject& parent) {
    auto* panel = Box(parent, "CharacterConciergeView", Stretch(), Palette::CLEAR);
    auto* view = panel->AddComponent<Components::CharacterConciergeView>();
    view->_charaImage =
        Box(*panel, "CharaImage", BottomLeft({180.0f, 210.0f}, {340.0f, 420.0f}), Palette::MIST)
            ->GetComponent<Engine::Image>();
    auto* balloon = Box(*panel, "Balloon", BottomLeft({380.0f, 300.0f}, {300.0f, 150.0f}), Palette::WHITE);
    view->_charaNameText = Label(*balloon, "Name", TopLeft({150.0f, -22.0f}, {280.0f, 34.0f}),
                                 {Size::CAPTION, Palette::PINK, TextAnchor::MiddleLeft});
    view->_serifText = Label(*balloon, "Serif", TopLeft({150.0f, -90.0f}, {280.0f, 100.0f}),
                             {Size::BODY, Palette::INK, TextAnchor::UpperLeft});
    return Hidden(*panel, view);
}

// Has to run before either template name is asked for, because the builders are reachable just
// through these entries.
void RegisterShopTemplates() {
    Engine::Templates::Register(std::string(SHOP_TOP_TEMPLATE), BuildShopTop);
    Engine::Templates::Register(std::string(SHOP_ITEM_TEMPLATE), BuildShopItemTop);
}

}  // namespace Page::Shop
