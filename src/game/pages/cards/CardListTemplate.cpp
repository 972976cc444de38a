/*
 * Builds in code the landing page, the card list and the bodies of the sort and farewell popups.
 * RegisterCardListTemplates ties each builder to a name, and the list page later makes its popups
 * from the names that BuildCardList stores in it. A builder adds the controller to its root,
 * creates the children and puts them into the controller's fields. Row patterns are built inactive
 * and outside their scroller. A click handler is bound here only where the controller does not
 * bind it itself.
 */
#include "pages/cards/CardListTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "pages/cards/CardGoodByeController.h"
#include "pages/cards/CardItem.h"
#include "pages/cards/CardListController.h"
#include "pages/cards/CardListTransitionStopper.h"
#include "pages/cards/CardSortMng.h"
#include "pages/cards/CardSortRules.h"
#include "pages/cards/CardSortToggle.h"
#include "pages/cards/CardTemplateParts.h"
#include "pages/cards/CardTopController.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TabButton.h"
#include "ui/TemplateParts.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr TextStyle WHITE_TEXT{Size::BUTTON, Palette::WHITE};
constexpr TextStyle INK_LEFT{Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft};
const Place WHOLE = Stretch({-4.0f, -2.0f});
// A world figure comes at 65 times its skeleton's size; the frame brings it back to page units
// and to a row's height.
constexpr float MARROW_FRAME_SCALE = 0.45f / 65.0f;

// The card cell: the root is the card's medium picture (centred in its row) with the button;
// the name plate on the left, the marks and the figure on the right.
CardItem* BuildCell(GameObject& parent) {
    // With the position taken as the box's centre, a height of 136 at -70 covers -2 to -138, which
    // leaves 2 units free above and below in a 140-high row.
    auto* root = Box(parent, "CardItem", TopLeft({500.0f, -70.0f}, {1000.0f, 136.0f}), Palette::MIST);
    root->GetComponent<Engine::Image>()->preserveAspect = true;
    root->AddComponent<ButtonBase>();
    auto* cell = root->AddComponent<CardItem>();
    cell->cellIdentifier = "card";

    auto* plate = Box(*root, "Plate", BottomLeft({210.0f, 70.0f}, {400.0f, 124.0f}), Palette::WHITE);
    // The order fixes the indices used below: 0 for names and level, 1 for the three stats, 2 for
    // the potential rate. The views lie over one another on the plate, one for each variant the
    // page steps through.
    const char* variants[] = {"Status", "Power", "Potential"};
    for (const char* variant : variants) {
        auto* view = Rect(*plate, variant, Stretch());
        cell->_viewList.emplace_back(view);
    }
    auto& status = *cell->_viewList[0].Get();
    cell->_nickName = Label(status, "NickName", TopLeft({200.0f, -20.0f}, {380.0f, 30.0f}),
                            {Size::CAPTION, Palette::HINT, Engine::TextAnchor::MiddleLeft});
    cell->_name = Label(status, "Name", TopLeft({200.0f, -56.0f}, {380.0f, 36.0f}),
                        {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    cell->_level = Label(status, "Level", TopLeft({200.0f, -98.0f}, {380.0f, 32.0f}),
                         {Size::BUTTON, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    auto& power = *cell->_viewList[1].Get();
    // One entry per stat; the member pointer tells which CardItem field receives the value label,
    // so the loop below serves all three.
    struct Stat {
        const char* name;
        const char* caption;
        Engine::ObjectRef<Engine::Text> CardItem::*field;
        float x;
    };
    // The columns stand 130 apart around 200, the middle of the 400-wide plate.
    const Stat stats[] = {{"Mental", "心", &CardItem::_mental, 70.0f},
                          {"Beauty", "美", &CardItem::_beauty, 200.0f},
                          {"Vital", "体", &CardItem::_vital, 330.0f}};
    for (const auto& stat : stats) {
        Label(power, std::string(stat.name) + "Caption", BottomLeft({stat.x, 88.0f}, {110.0f, 30.0f}),
              {Size::CAPTION, Palette::HINT}, stat.caption);
        cell->*stat.field = Label(power, stat.name, BottomLeft({stat.x, 48.0f}, {120.0f, 36.0f}),
                                  {Size::NUMBER, Palette::INK});
    }
    auto& potential = *cell->_viewList[2].Get();
    Label(potential, "Caption", BottomLeft({200.0f, 88.0f}, {360.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "ポテンシャル解放率");
    cell->_potentialRate = Label(potential, "PotentialRate", BottomLeft({200.0f, 46.0f}, {360.0f, 40.0f}),
                                 {Size::LARGE, Palette::PINK});

    auto* marks = Rect(*root, "Marks", BottomLeft({790.0f, 68.0f}, {400.0f, 128.0f}));
    // The position in _lockList counts: entry 0 is the lock mark, entry 1 the team mark.
    cell->_lockList.emplace_back(
        Tag(*marks, "Lock", BottomLeft({40.0f, 100.0f}, {64.0f, 26.0f}), Palette::GOLD, "保護"));
    cell->_lockList.emplace_back(
        Tag(*marks, "TeamLock", BottomLeft({40.0f, 68.0f}, {64.0f, 26.0f}), Palette::LOCKED, "編成"));
    cell->_isDeck =
        Tag(*marks, "IsDeck", BottomLeft({110.0f, 100.0f}, {80.0f, 26.0f}), Palette::PINK, "編成中");
    auto* talent = Box(*marks, "Talent", BottomLeft({110.0f, 30.0f}, {120.0f, 28.0f}), Palette::WHITE);
    Label(*talent, "Label", WHOLE, {Size::SMALL, Palette::WHITE}, "王子開花");
    talent->SetActive(false);
    cell->_talent = talent->GetComponent<Engine::Image>();
    // Four looks for the one badge. The index runs from 0 and the names from 1, so the first is
    // talent_1 and the last talent_4.
    const Engine::Color talentLooks[] = {Palette::LILAC, Palette::ORANGE, Palette::GOLD, Palette::ALERT};
    for (int i = 0; i < 4; ++i)
        cell->_talentList.push_back(FlatSprite(talentLooks[i], "talent_" + std::to_string(i + 1)));
    // The figure stands on the frame's point; the frame's scale sizes it for a row.
    auto* frame = Rect(*marks, "MarrowFrame", BottomLeft({300.0f, 10.0f}, {10.0f, 10.0f}));
    // 0.45 / 65 is about 0.0069, so a figure that comes at 65 times its skeleton's size ends up at
    // 0.45 of it.
    frame->GetTransform()->SetLocalScale({MARROW_FRAME_SCALE, MARROW_FRAME_SCALE, 1.0f});
    cell->_MarrowFrame = frame->GetTransform();

    // Starts without text; the page later gives it the card's number in the order of choosing.
    cell->_ByeCount =
        Tag(*root, "ByeCount", Centre({0.0f, 0.0f}, {64.0f, 64.0f}), Palette::PINK, "", Size::LARGE);
    cell->_CardMask = Box(*root, "CardMask", Stretch(), Palette::VEIL);
    cell->_CardMask->SetActive(false);
    auto* check = Box(*root, "IsCheck", Stretch(), Palette::CLEAR);
    Box(*check, "Image", Centre({0.0f, 0.0f}, {300.0f, 100.0f}), Palette::LOCKED);
    Label(*check, "Text", Centre({0.0f, 0.0f}, {300.0f, 100.0f}), {Size::BODY, Palette::WHITE});
    check->SetActive(false);
    cell->_isCheck = check;
    // The order counts here too: first the look for a card whose double is in the team, then the
    // one for the selected card.
    cell->_checkList = {FlatSprite(Palette::LOCKED, "check_same"),
                        FlatSprite(Palette::PINK, "check_selected")};
    // The pattern itself stays hidden; GetCellView turns on each cell it obtains.
    root->SetActive(false);
    return cell;
}

// The page's buttons, bound to the page.
struct PageButton {
    const char* name;
    const char* label;
    Place place;
    // Null when the page needs no hold on the button after it is built.
    Engine::ObjectRef<ButtonBase> CardListController::*field;
    // Null when the page binds the handler itself.
    void (CardListController::*onClick)();
};

// CardSortList and AllByeButton carry a field but no handler, because CardListController::Create
// binds them. The other two are bound by the loop in BuildCardList and need no field.
const PageButton LIST_BUTTONS[] = {
    {"CardSortList", "並び替え", TopRight({-460.0f, -120.0f}, {150.0f, 46.0f}),
     &CardListController::CardSortList, nullptr},
    {"ViewChange", "表示切替", TopRight({-300.0f, -120.0f}, {150.0f, 46.0f}), nullptr,
     &CardListController::ViewChange},
    {"AddCardCount", "枠拡張", BottomLeft({840.0f, 125.0f}, {110.0f, 40.0f}), nullptr,
     &CardListController::ShowAddCardCountPopup},
    {"AllByeButton", "お別れ", BottomRight({-110.0f, 125.0f}, {180.0f, 50.0f}),
     &CardListController::AllByeButton, nullptr},
};

// Has to fill each reference that the controller's REFS lists as required; the tab buttons and the
// farewell popup are left to the running page.
void BuildCardList(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<CardListController>();
    root.AddComponent<CardListTransitionStopper>();

    auto* tabs = Rect(root, "TabArea", TopLeft({190.0f, -120.0f}, {320.0f, 50.0f}));
    Row(*tabs, 8.0f);
    page->tabButtonArea = tabs->GetTransform();
    // CreateTabs clones this pattern into the tab area, once per tab. In the picking mode the area
    // stays empty.
    page->tabButtonPrefab = BuildTab(root);

    for (const auto& entry : LIST_BUTTONS) {
        auto* button = Button(root, entry.name, entry.place, Palette::PINK, entry.label, WHITE_TEXT);
        if (entry.field) page->*entry.field = button;
        if (entry.onClick) PageKit::Bind(button, *page, entry.onClick);
    }
    // The label agrees with isASC, which starts as false; ChangeOrder rewrites it with each
    // switch.
    auto* order = LabelToggle(root, "CardOrdrList", TopRight({-140.0f, -120.0f}, {150.0f, 46.0f}), "▼降順");
    page->CardOrdrList = order;
    page->sortTitle =
        Label(root, "SortTitle", TopRight({-620.0f, -120.0f}, {160.0f, 46.0f}), {Size::BODY, Palette::INK});
    Label(root, "FilterCaption", TopRight({-740.0f, -120.0f}, {90.0f, 46.0f}), {Size::SMALL, Palette::HINT},
          "絞り込み");
    // Left empty here; SortList writes "ON" or "OFF" next to the caption.
    page->isSortText =
        Label(root, "IsSortText", TopRight({-690.0f, -120.0f}, {40.0f, 46.0f}), {Size::SMALL, Palette::PINK});
    page->UserCardInfo = Label(root, "UserCardInfo", BottomLeft({710.0f, 125.0f}, {140.0f, 40.0f}),
                               {Size::BUTTON, Palette::INK});
    // Create sets no hint when the page opens for browsing, so this text is the first one seen
    // there. It has the same words as HINT_TAP in the controller.
    page->TipText = Label(root, "TipText", BottomLeft({330.0f, 125.0f}, {600.0f, 40.0f}), INK_LEFT,
                          "カードをタップすると詳細を確認できます");

    // A window 330 high over rows of 140 shows two whole rows and 50 units of a third.
    auto* list = Box(root, "Scroller", BottomLeft({568.0f, 315.0f}, {1040.0f, 330.0f}), Palette::VEIL);
    // Clips rows that reach past the edge of the window.
    list->AddComponent<Engine::RectMask2D>();
    page->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    // Built under the page root and not under the scroller, so ViewChange, which visits the
    // scroller's children including inactive ones, does not meet the pattern.
    page->cellViewPrefab = BuildCell(root);
    // Box already brings an Image, so the page's Create finds one and adds none.
    page->SDMask = list;
    // These are names and not bodies. Each must be registered at the end of this file, since the
    // page asks Templates::Contains before it makes a popup.
    page->CardSortPopup = std::string(SORT_TEMPLATE);
    page->ByePopup = std::string(BYE_TEMPLATE);
    page->ByeCompletedPopup = std::string(BYE_RARITY_TEMPLATE);
}

// Only places the two buttons and hands them to the controller; no click handler is bound here.
void BuildCardTop(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<CardTopController>();
    root.AddComponent<CardListTransitionStopper>();
    page->_cardListButton = Button(root, "CardListButton", BottomLeft({370.0f, 320.0f}, {340.0f, 220.0f}),
                                   Palette::PINK, "カード一覧", {Size::LARGE, Palette::WHITE});
    page->_cardEditButton = Button(root, "CardEditButton", BottomLeft({766.0f, 320.0f}, {340.0f, 220.0f}),
                                   Palette::LILAC, "チーム編成", {Size::LARGE, Palette::WHITE});
}

// The order popup: eight orders (one on), the three attributes, the characters, and the switch
// for all characters.
void BuildSort(GameObject& body) {
    Root(body, {900.0f, 250.0f});
    auto* sort = body.AddComponent<CardSortMng>();
    Label(body, "OrderCaption", TopLeft({60.0f, -14.0f}, {120.0f, 26.0f}), {Size::CAPTION, Palette::INK},
          "並び順");
    auto* orders = Rect(body, "Orders", TopLeft({450.0f, -48.0f}, {880.0f, 40.0f}));
    // Eight cells of 104 with seven gaps of 6 take 874 of the 880 units, so the orders just fit in
    // one row. A ninth would need a second row, for which the 40-high area has no room.
    Grid(*orders, {104.0f, 34.0f}, {6.0f, 6.0f});
    auto* group = orders->AddComponent<Engine::ToggleGroup>();
    sort->orderGourp = group;
    const CardOrdrType orderList[] = {CardOrdrType::RARITY,           CardOrdrType::LEVEL,
                                      CardOrdrType::GALLANP,          CardOrdrType::RECENT,
                                      CardOrdrType::ATTRIBUTE_MENTAL, CardOrdrType::ATTRIBUTE_BEAUTY,
                                      CardOrdrType::ATTRIBUTE_VITAL,  CardOrdrType::NAME};
    for (auto order : orderList) {
        auto* toggle = LabelToggle(*orders, "Order" + std::to_string(static_cast<int>(order)),
                                   Centre({0.0f, 0.0f}, {104.0f, 34.0f}), SortTitle(order));
        // The order is kept on the toggle's own object, so it can be read back without parsing the
        // name or the label.
        toggle->GetGameObject()->AddComponent<CardSortToggle>()->order = order;
        toggle->SetGroup(group);
    }
    Label(body, "FilterCaption", TopLeft({60.0f, -84.0f}, {120.0f, 26.0f}), {Size::CAPTION, Palette::INK},
          "表示");
    auto* filters = Rect(body, "Filters", TopLeft({450.0f, -138.0f}, {880.0f, 76.0f}));
    // Three attributes and twelve characters make 15 toggles, a row of eight and a row of seven.
    // Their height is 2 * 34 + 6 = 74, within the 76 given.
    Grid(*filters, {104.0f, 34.0f}, {6.0f, 6.0f});
    const char* attributes[] = {"心", "美", "体"};
    for (int id = 1; id <= 3; ++id) {
        // Ids start at 1 and the table at 0, so id 1 is labelled with attributes[0].
        auto* toggle = LabelToggle(*filters, "Attribute" + std::to_string(id),
                                   Centre({0.0f, 0.0f}, {104.0f, 34.0f}), attributes[id - 1]);
        auto* entry = toggle->GetGameObject()->AddComponent<CardSortToggle>();
        entry->type = CardSortType::ATTRIBUTE;
        entry->id = id;
        // Turned on without telling listeners, so building the popup does not act like a tap.
        toggle->SetIsOnWithoutNotify(true);
        sort->checkToggleList.emplace_back(toggle);
    }
    // Covers ids 1 to 12. The second row has room for one more toggle; beyond that the filter area
    // must grow.
    constexpr int CHARACTERS = 12;
    for (int id = 1; id <= CHARACTERS; ++id) {
        std::string name = Zelvin::Game::MasterDataAccessor::chara->Find(id).name;
        // A character whose master record gives no name still gets a toggle, labelled with its id,
        // such as "キャラ7".
        if (name.empty()) name = "キャラ" + std::to_string(id);
        auto* toggle =
            LabelToggle(*filters, "Chara" + std::to_string(id), Centre({0.0f, 0.0f}, {104.0f, 34.0f}), name);
        auto* entry = toggle->GetGameObject()->AddComponent<CardSortToggle>();
        entry->type = CardSortType::CHARA;
        entry->id = id;
        toggle->SetIsOnWithoutNotify(true);
        sort->checkToggleList.emplace_back(toggle);
    }
    auto* all = LabelToggle(body, "AllSort", BottomRight({-90.0f, 30.0f}, {150.0f, 36.0f}), "全てはずす");
    // On from the start, in step with the filter toggles above, which all begin on.
    all->SetIsOnWithoutNotify(true);
    sort->AllSort = all;
}

// Row pattern for the list of items gained. The name spans 110 to 470 and the count 470 to 770, so
// a wider name field would run into the count.
ByeItem* BuildByeRow(GameObject& parent) {
    auto* row = Box(parent, "ByeItem", TopLeft({400.0f, -45.0f}, {800.0f, 86.0f}), Palette::PANEL);
    auto* item = row->AddComponent<ByeItem>();
    item->cellIdentifier = "bye";
    item->iconParent = Rect(*row, "IconParent", BottomLeft({60.0f, 43.0f}, {76.0f, 76.0f}))->GetTransform();
    item->itemName = Label(*row, "ItemName", BottomLeft({290.0f, 43.0f}, {360.0f, 40.0f}), INK_LEFT);
    item->itemCount = Label(*row, "ItemCount", BottomLeft({620.0f, 43.0f}, {300.0f, 40.0f}),
                            {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleRight});
    // Hidden, as it serves only as the pattern for the scroller's rows.
    row->SetActive(false);
    return item;
}

// The farewell confirmation and result: one card's item with its icon, or a list of items.
void BuildBye(GameObject& body) {
    Root(body, {860.0f, 250.0f});
    auto* bye = body.AddComponent<CardGoodByeController>();
    bye->TitleText = Label(body, "TitleText", TopLeft({430.0f, -20.0f}, {800.0f, 36.0f}),
                           {Size::LINE, Palette::INK}, "以下のアイテムを獲得します");
    // OnceParts and AllParts cover the same area and both start hidden, so the body shows neither
    // until the controller turns one on.
    auto* once = Rect(body, "OnceParts", Stretch());
    bye->IconFrame = Rect(*once, "IconFrame", BottomLeft({200.0f, 120.0f}, {110.0f, 110.0f}))->GetTransform();
    bye->ItemNameText = Label(*once, "ItemNameText", BottomLeft({520.0f, 145.0f}, {500.0f, 40.0f}), INK_LEFT);
    bye->ItemCountText =
        Label(*once, "ItemCountText", BottomLeft({520.0f, 100.0f}, {500.0f, 40.0f}), INK_LEFT);
    once->SetActive(false);
    bye->OnceParts = once;
    auto* all = Rect(body, "AllParts", Stretch());
    auto* list = Box(*all, "Scroller", BottomLeft({430.0f, 120.0f}, {820.0f, 176.0f}), Palette::VEIL);
    list->AddComponent<Engine::RectMask2D>();
    bye->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    // Kept under the body and outside the scroller, like the card cell on the list page.
    bye->cellViewPrefab = BuildByeRow(body);
    all->SetActive(false);
    bye->AllParts = all;
    auto* warning = Rect(body, "TextArea", BottomLeft({430.0f, 14.0f}, {800.0f, 28.0f}));
    // The warning has no words yet, and its area stays hidden until it is needed.
    Label(*warning, "Text", Stretch(), {Size::BODY, Palette::WARN});
    warning->SetActive(false);
    bye->TextArea = warning;
}

// The second confirmation: the rarity-3 cards chosen.
void BuildByeRarity(GameObject& body) {
    Root(body, {860.0f, 250.0f});
    auto* confirm = body.AddComponent<CardByeRarityConfirmPopup>();
    // The list page opens this body only when its rarity list is not empty, so the question in the
    // title can be fixed text.
    confirm->TitleText =
        Label(body, "TitleText", TopLeft({430.0f, -34.0f}, {800.0f, 60.0f}), {Size::BUTTON, Palette::INK},
              "★3のカードが含まれています。\n本当にお別れしますか？");
    auto* list = Box(body, "Scroller", BottomLeft({430.0f, 80.0f}, {700.0f, 150.0f}), Palette::VEIL);
    list->AddComponent<Engine::RectMask2D>();
    confirm->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    // Rows of 34 in a window of 150 give four whole rows, 136 units, and the top of a fifth.
    auto* row = Rect(body, "CardByeRarityConfirmItem", TopLeft({350.0f, -17.0f}, {700.0f, 34.0f}));
    auto* item = row->AddComponent<CardByeRarityConfirmItem>();
    item->cellIdentifier = "rarity";
    item->itemName = Label(*row, "ItemName", Stretch(), {Size::BODY, Palette::INK});
    row->SetActive(false);
    confirm->cellViewPrefab = item;
}

}  // namespace

// Must run before one of these names is instantiated. For a popup name that is not registered, the
// list page's check fails and the tap has no effect.
void RegisterCardListTemplates() {
    Engine::Templates::Register(std::string(CARDTOP_TEMPLATE), BuildCardTop);
    Engine::Templates::Register(std::string(CARDLIST_TEMPLATE), BuildCardList);
    Engine::Templates::Register(std::string(SORT_TEMPLATE), BuildSort);
    Engine::Templates::Register(std::string(BYE_TEMPLATE), BuildBye);
    Engine::Templates::Register(std::string(BYE_RARITY_TEMPLATE), BuildByeRarity);
}

}  // namespace Page::CardTop
