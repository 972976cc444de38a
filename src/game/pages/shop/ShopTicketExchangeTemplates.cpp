/*
 * Builds in code the object trees of the two exchange pages and registers them by template name.
 * Each builder creates the objects, adds the component that drives them and stores the child
 * references which that component's Create later fills. Row, tile and popup templates are built
 * under the page root, passed through Hidden and linked from the outside in: the page holds the
 * row, the row view holds the tile, and the tile holds both popups. Captions that never change are
 * written here, while the other texts wait for the pages.
 */
#include "pages/shop/ShopTicketExchangeTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/shop/ShopTemplates.h"
#include "pages/shop/ShopTicketExchangeConfirmPopup.h"
#include "pages/shop/ShopTicketExchangeDetailItem.h"
#include "pages/shop/ShopTicketExchangeDetailItemView.h"
#include "pages/shop/ShopTicketExchangeDetailScene.h"
#include "pages/shop/ShopTicketExchangeItem.h"
#include "pages/shop/ShopTicketExchangeListScene.h"
#include "pages/shop/ShopTicketExchangeResultPopup.h"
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

// Its height of 220 fits into a detail row of 238 with 18 to spare, so a taller tile needs a
// larger CELL_HEIGHT as well.
constexpr Vector2 TILE{170.0f, 220.0f};

// Relies on Box giving its object an Image; the flat colour is what shows until a page sets the
// picture.
Engine::Image* Picture(GameObject& parent, const std::string& name, const Place& place) {
    return Box(parent, name, place, Palette::MIST)->GetComponent<Engine::Image>();
}

// The limit line: its text inside a line object the pages hide when there is no limit.
Engine::Text* LimitLine(GameObject& parent, const Place& place) {
    // The text is returned, not the line, so code that hides the line has to reach it through the
    // text's parent.
    auto* line = Box(parent, "ExchangeLimitLine", place, Palette::PALE);
    return Label(*line, "ExchangeLimit", Stretch(), {Size::BODY, Palette::INK});
}

// Laid out for the full LIST_WIDTH; BuildList narrows the finished row afterwards.
ShopTicketExchangeItem* BuildTicketRow(GameObject& parent) {
    auto* row = Box(parent, "ShopTicketExchangeItem",
                    TopLeft({LIST_WIDTH / 2.0f, -60.0f}, {LIST_WIDTH - 20.0f, 117.0f}), Palette::PANEL);
    auto* item = row->AddComponent<ShopTicketExchangeItem>();
    // Names the kind of cell for the scroller; the reward rows carry a different name.
    item->cellIdentifier = "ticket";
    // The button sits on the row object itself, so the whole row is the tap area.
    item->button = row->AddComponent<ButtonBase>();
    Box(*row, "Medal", TopLeft({70.0f, -58.0f}, {90.0f, 90.0f}), Palette::GOLD);
    item->name = Label(*row, "Name", TopLeft({370.0f, -34.0f}, {440.0f, 40.0f}),
                       {Size::LINE, Palette::INK, TextAnchor::MiddleLeft});
    item->limitTo = Label(*row, "LimitTo", TopLeft({370.0f, -84.0f}, {440.0f, 30.0f}),
                          {Size::CAPTION, Palette::HINT, TextAnchor::MiddleLeft});
    Label(*row, "Caption", TopRight({-190.0f, -58.0f}, {100.0f, 40.0f}), {Size::BODY, Palette::INK},
          "所持数");
    item->ticketNumber = Label(*row, "TicketNumber", TopRight({-80.0f, -58.0f}, {120.0f, 40.0f}),
                               {Size::NUMBER, Palette::PINK, TextAnchor::MiddleRight});
    // The template itself is not meant to be seen; ShopTicketExchangeItem::Create activates the
    // row it fills.
    return Hidden(*row, item);
}

// Builds the body that asks before a trade: reward and limit on top, the held count before and
// after in the middle, and the shortage message at the bottom.
ShopTicketExchangeConfirmPopup* BuildConfirm(GameObject& parent) {
    auto* body = Rect(parent, "ShopTicketExchangeConfirmPopup", Centre({0.0f, 0.0f}, POPUP_BODY_M));
    auto* popup = body->AddComponent<ShopTicketExchangeConfirmPopup>();
    popup->confirmText =
        Label(*body, "ConfirmText", Centre({0.0f, 120.0f}, {860.0f, 40.0f}), {Size::LINE, Palette::INK});
    popup->itemImage = Picture(*body, "ItemImage", Centre({-330.0f, 20.0f}, {110.0f, 110.0f}));
    popup->itemName = Label(*body, "ItemName", Centre({0.0f, 50.0f}, {460.0f, 40.0f}),
                            {Size::LINE, Palette::INK, TextAnchor::MiddleLeft});
    popup->exchangeLimit = LimitLine(*body, Centre({0.0f, 0.0f}, {460.0f, 36.0f}));
    auto* numbers = Box(*body, "TicketNumbers", Centre({0.0f, -60.0f}, {600.0f, 48.0f}), Palette::PALE);
    Label(*numbers, "Caption", Centre({-220.0f, 0.0f}, {140.0f, 40.0f}), {Size::BODY, Palette::INK},
          "メダル");
    popup->ticketNumberBefore =
        Label(*numbers, "Before", Centre({-80.0f, 0.0f}, {120.0f, 40.0f}), {Size::NUMBER, Palette::INK});
    Label(*numbers, "Arrow", Centre({10.0f, 0.0f}, {40.0f, 40.0f}), {Size::NUMBER, Palette::INK}, "→");
    // Left-aligned so that the number starts beside the arrow: a width of 220 centred at 160
    // begins at 50, and the arrow ends at 10 + 20 = 30.
    popup->ticketNumberAfter = Label(*numbers, "After", Centre({160.0f, 0.0f}, {220.0f, 40.0f}),
                                     {Size::NUMBER, Palette::PINK, TextAnchor::MiddleLeft});
    auto* shortage = Rect(*body, "TicketShortMessage", Centre({0.0f, -115.0f}, {860.0f, 36.0f}));
    Label(*shortage, "Text", Stretch(), {Size::CAPTION, Palette::WARN}, "メダルが足りません");
    // Keeps the enclosing object, not the text, so the message can be switched on and off as a
    // whole.
    popup->ticketShortMessage = shortage;
    return Hidden(*body, popup);
}

// Follows the confirm body without the medal numbers, so picture and name sit lower and nearer the
// middle.
ShopTicketExchangeResultPopup* BuildResult(GameObject& parent) {
    auto* body = Rect(parent, "ShopTicketExchangeResultPopup", Centre({0.0f, 0.0f}, POPUP_BODY_M));
    auto* popup = body->AddComponent<ShopTicketExchangeResultPopup>();
    popup->resultText =
        Label(*body, "ResultText", Centre({0.0f, 110.0f}, {860.0f, 40.0f}), {Size::LINE, Palette::INK});
    popup->itemImage = Picture(*body, "ItemImage", Centre({-250.0f, -10.0f}, {110.0f, 110.0f}));
    popup->itemName = Label(*body, "ItemName", Centre({80.0f, 20.0f}, {460.0f, 40.0f}),
                            {Size::LINE, Palette::INK, TextAnchor::MiddleLeft});
    popup->exchangeLimit = LimitLine(*body, Centre({80.0f, -40.0f}, {460.0f, 36.0f}));
    return Hidden(*body, popup);
}

ShopTicketExchangeDetailItem* BuildTile(GameObject& parent) {
    // Places are given by their centre, with y running down as negative: half of 170 by 220 is
    // (85, -110), which puts the tile's corner at the parent's top left.
    auto* root = Box(parent, "ShopTicketExchangeDetailItem", TopLeft({TILE.x / 2.0f, -TILE.y / 2.0f}, TILE),
                     Palette::PANEL);
    auto* tile = root->AddComponent<ShopTicketExchangeDetailItem>();
    // The tile as a whole is one button; the small details button made below is a separate one
    // with its own reference.
    tile->button = root->AddComponent<ButtonBase>();
    tile->itemImage = Picture(*root, "ItemImage", TopLeft({85.0f, -70.0f}, {110.0f, 110.0f}));
    auto* cost = Box(*root, "Cost", TopLeft({85.0f, -148.0f}, {150.0f, 30.0f}), Palette::PALE);
    Box(*cost, "Medal", Centre({-58.0f, 0.0f}, {22.0f, 22.0f}), Palette::GOLD);
    tile->needTicketNumber = Label(*cost, "NeedTicketNumber", Stretch({-40.0f, 0.0f}),
                                   {Size::BODY, Palette::INK, TextAnchor::MiddleRight});
    tile->exchangeLimit = LimitLine(*root, TopLeft({85.0f, -190.0f}, {150.0f, 30.0f}));
    tile->introductionButton = Button(*root, "IntroductionButton", TopRight({-26.0f, -22.0f}, {44.0f, 30.0f}),
                                      Palette::LILAC, "詳細", {Size::TINY, Palette::WHITE});
    // Added after the tile's other parts and stretched over all of them, so the dimmed notice
    // covers the picture and the cost.
    auto* max = Box(*root, "MaxExchangeObject", Stretch(), Palette::DIM);
    Label(*max, "Text", Stretch(), {Size::LINE, Palette::WHITE}, "交換上限");
    tile->maxExchangeObject = max;
    // Both popups hang under the page root and not under the tile, so copying a tile for a row
    // does not copy two popup bodies with it.
    tile->confirmPopupTemplate = BuildConfirm(parent);
    tile->resultPopupTemplate = BuildResult(parent);
    return Hidden(*root, tile);
}

ShopTicketExchangeDetailItemView* BuildDetailRow(GameObject& parent) {
    auto* row = Rect(parent, "ShopTicketExchangeDetailItemView",
                     TopLeft({LIST_WIDTH / 2.0f, -ShopTicketExchangeDetailScene::CELL_HEIGHT / 2.0f},
                             {LIST_WIDTH, ShopTicketExchangeDetailScene::CELL_HEIGHT}));
    Row(*row, 16.0f);
    auto* view = row->AddComponent<ShopTicketExchangeDetailItemView>();
    view->cellIdentifier = "reward";
    // Built beside the row, not inside it, so the row template starts without tiles and only holds
    // a reference to the one to copy.
    view->_tileTemplate = BuildTile(parent);
    return Hidden(*row, view);
}

Platform::Scroller::Scroller* List(GameObject& root, const Place& place) {
    auto* list = Box(root, "ExchangeListScroller", place, Palette::VEIL);
    // Clips the rows to the list's rectangle; without it, rows scrolled past the edge would be
    // drawn over the rest of the page.
    list->AddComponent<Engine::RectMask2D>();
    return list->AddComponent<Platform::Scroller::Scroller>();
}

void BuildList(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<ShopTicketExchangeListScene>();
    // The area is an empty place in the layout; the character view is copied into it when the page
    // is created.
    page->_characterConciergeArea =
        Box(root, "CharacterConciergeArea", BottomLeft({200.0f, 330.0f}, {400.0f, 420.0f}), Palette::CLEAR)
            ->GetTransform();
    page->_characterConciergeTemplate = BuildConciergeView(root);
    page->_exchangeListScroller = List(root, TopRight({-295.0f, -300.0f}, {570.0f, 400.0f}));
    page->_itemTemplate = BuildTicketRow(root);
    // The row was built for LIST_WIDTH, but this list is 570 wide: 550 leaves 10 on each side, and
    // 285 is the middle of 570. The next line must follow suit if the list's width changes.
    page->_itemTemplate->GetTransform()->AsRect()->SetSizeDelta({550.0f, 117.0f});
    page->_itemTemplate->GetTransform()->AsRect()->SetAnchoredPosition({285.0f, -60.0f});
    // Shares the list's centre, so the message appears in the middle of the empty list.
    auto* none = Rect(root, "NoTicketMessage", TopRight({-295.0f, -300.0f}, {570.0f, 60.0f}));
    Label(*none, "Text", Stretch(), {Size::LINE, Palette::INK}, "交換できるメダルを持っていません");
    page->_noTicketMessage = none;
    // Starts hidden, so the message does not show before the page's Create has looked at the held
    // tickets.
    none->SetActive(false);
}

void BuildDetail(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<ShopTicketExchangeDetailScene>();
    auto* bar = Box(root, "TicketBar", TopLeft({568.0f, -118.0f}, {LIST_WIDTH, 48.0f}), Palette::PANEL);
    Label(*bar, "Caption", Centre({-380.0f, 0.0f}, {180.0f, 40.0f}), {Size::BODY, Palette::INK},
          "所持メダル");
    page->_ticketNumber =
        Label(*bar, "TicketNumber", Centre({-240.0f, 0.0f}, {120.0f, 40.0f}), {Size::NUMBER, Palette::PINK});
    page->_limitTo = Label(*bar, "LimitTo", Centre({220.0f, 0.0f}, {480.0f, 40.0f}),
                           {Size::CAPTION, Palette::HINT, TextAnchor::MiddleRight});
    // Centred on the same x as the ticket bar. The bar ends at -118 - 24 = -142 and the list
    // starts at -320 + 170 = -150, which leaves a gap of 8. A height of 340 shows one row of 238
    // and 102 of the next.
    page->_exchangeListScroller = List(root, TopLeft({568.0f, -320.0f}, {LIST_WIDTH, 340.0f}));
    page->_rowTemplate = BuildDetailRow(root);
}

}  // namespace

// Has to run before either template is looked up by name. The names are string views, so each is
// turned into a string for the call.
void RegisterShopTicketExchangeTemplates() {
    Engine::Templates::Register(std::string(EXCHANGE_LIST_TEMPLATE), BuildList);
    Engine::Templates::Register(std::string(EXCHANGE_DETAIL_TEMPLATE), BuildDetail);
}

}  // namespace Page::Shop
