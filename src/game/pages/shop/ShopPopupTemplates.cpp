/*
 * Builds the purchase, completion and detail popup bodies in code and registers a builder for each
 * under its template name. A builder sizes the root, adds the popup component, creates the child
 * objects and stores them in the component's fields, which the popup code later reads. Each body
 * also carries an inactive ShopItem view made by BuildShopItemView, as a source for copies.
 * Positions count from the centre unless a place says otherwise, with y growing upwards.
 */
#include "pages/shop/ShopPopupTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"
#include "pages/shop/ShopCompletePopup.h"
#include "pages/shop/ShopItem.h"
#include "pages/shop/ShopItemDetailPopup.h"
#include "pages/shop/ShopItemPurchasePopup.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"

namespace Page::Shop {

namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The M frame's body area, and the S frame's.
constexpr Vector2 BODY_M{900.0f, 300.0f};
constexpr Vector2 BODY_S{700.0f, 280.0f};
constexpr Vector2 ITEM_ICON{96.0f, 96.0f};
constexpr TextStyle NAME{Size::LINE, Palette::INK, TextAnchor::MiddleLeft};
constexpr TextStyle NOTE{Size::CAPTION, Palette::INK_SOFT, TextAnchor::UpperLeft};

// Returns the image component rather than the box, so that callers can store it as the target for
// a sprite.
Engine::Image* IconFrame(GameObject& parent, const std::string& name, const Place& place) {
    return Box(parent, name, place, Palette::MIST)->GetComponent<Engine::Image>();
}

// An inactive icon widget under `parent`, for bodies to copy.
Icon* IconTemplate(GameObject& parent) {
    auto* made = Engine::Instantiate(Icon::TEMPLATE, parent.GetTransform());
    if (!made) return nullptr;
    // Kept inactive so that the source itself does not show; only copies of it are meant to be
    // seen.
    made->SetActive(false);
    return made->GetComponent<Icon>();
}

// The diamonds now and after: the icon, the count, an arrow and the count after.
GameObject* DiamondRow(GameObject& parent, ShopItemPurchasePopup& popup) {
    // Starts at the popup's own default position, the one UpdateView returns to when the slider is
    // shown, so both places share one value.
    auto* area =
        Box(parent, "DiaCountArea", Centre(popup._diaCountDefaultPos, {620.0f, 48.0f}), Palette::PALE);
    popup._diacountArea = area->GetTransform()->AsRect();
    popup._diaIcon = Box(*area, "DiaIcon", Centre({-270.0f, 0.0f}, {36.0f, 36.0f}), Palette::WHITE)
                         ->GetComponent<Engine::Image>();
    // The order matters: UpdateView picks index 0 for ordinary items and index 1 for paid-only
    // ones.
    popup._diaSprites = {FlatSprite(Palette::DIAMOND_BLUE, "icon_dia"),
                         FlatSprite(Palette::PINK, "icon_dia_paid")};
    popup._beforeDiamond =
        Label(*area, "BeforeDiamond", Centre({-150.0f, 0.0f}, {180.0f, 40.0f}), {Size::NUMBER, Palette::INK});
    Label(*area, "Arrow", Centre({-30.0f, 0.0f}, {40.0f, 40.0f}), {Size::NUMBER, Palette::INK}, "→");
    popup._afterDiamond = Label(*area, "AfterDiamond", Centre({150.0f, 0.0f}, {280.0f, 40.0f}),
                                {Size::NUMBER, Palette::PINK, TextAnchor::MiddleLeft});
    return area;
}

// The count chooser: the item's icon and name beside it, the slider between its step buttons and
// the chosen count.
void SliderArea(GameObject& root, ShopItemPurchasePopup& popup) {
    // The parts run from left to right without overlap: the icon ends at x -312, the minus button
    // covers -268 to -212, the slider -190 to 170, the plus button 192 to 248, and the count
    // starts at 270. A wider slider would need its neighbours moved.
    auto* area = Rect(root, "SliderArea", Centre({0.0f, -50.0f}, {860.0f, 150.0f}));
    // UpdateView switches this whole area off when nothing can be bought, so the chooser's parts
    // have to stay inside it.
    popup._sliderArea = area->GetTransform();
    IconFrame(*area, "IconFrame", Centre({-360.0f, 0.0f}, ITEM_ICON));
    Label(*area, "ItemName", Centre({20.0f, 40.0f}, {640.0f, 40.0f}), NAME);
    const TextStyle step{Size::LARGE, Palette::WHITE};
    popup.PrevButton =
        Button(*area, "PrevButton", Centre({-240.0f, -24.0f}, {56.0f, 56.0f}), Palette::PINK, "－", step);
    auto* slider = Gauge(*area, "CountSlider", Centre({-10.0f, -24.0f}, {360.0f, 20.0f}));
    // This gauge takes input from the player, so interaction is turned on explicitly.
    slider->SetInteractable(true);
    // The handle is a child of the slider and is given to it as handleRect, the part that follows
    // the value.
    slider->handleRect =
        Box(*slider->GetGameObject(), "Handle", Centre({0.0f, 0.0f}, {28.0f, 40.0f}), Palette::WHITE)
            ->GetTransform()
            ->AsRect();
    popup.CountSlider = slider;
    popup.NextButton =
        Button(*area, "NextButton", Centre({220.0f, -24.0f}, {56.0f, 56.0f}), Palette::PINK, "＋", step);
    popup.countText =
        Label(*area, "CountText", Centre({340.0f, -24.0f}, {140.0f, 44.0f}), {Size::BODY, Palette::INK});
}

// The vertical places depend on each other. The attention line covers y 103 to 147 and the diamond
// row 43 to 91, above the slider area that ends at 25. When the slider is hidden, the background
// and content frame take -5 to 125 and the diamond row moves to -74 to -26 below them.
void BuildPurchase(GameObject& root) {
    Root(root, BODY_M);
    auto* popup = root.AddComponent<ShopItemPurchasePopup>();
    // The view stays in the popup as an inactive source; Initialize copies it once into the slider
    // area and once into the content frame.
    popup->_shopItemTemplate = BuildShopItemView(root)->GetComponent<ShopItem>();
    // Has the same place and size as the content frame below, as UpdateView shows and hides the
    // two together.
    popup->_background = Box(root, "Background", Centre({0.0f, 60.0f}, {860.0f, 130.0f}), Palette::PANEL);
    popup->_contentFrame =
        Rect(root, "ContentFrame", Centre({0.0f, 60.0f}, {860.0f, 130.0f}))->GetTransform();
    SliderArea(root, *popup);
    DiamondRow(root, *popup);
    auto* attention = Rect(root, "Attention", Centre({0.0f, 125.0f}, {860.0f, 44.0f}));
    popup->_attention = attention;
    // A starting text only: UpdateView replaces it or hides the line for a paid-only item.
    popup->_attentionText = Label(*attention, "AttentionText", Stretch(), {Size::CAPTION, Palette::WARN},
                                  "ダイヤは無償分から消費されます");
    popup->_footerArea = Rect(root, "FooterArea", BottomCentre({0.0f, 0.0f}, {860.0f, 10.0f}));
}

void BuildComplete(GameObject& root) {
    Root(root, BODY_M);
    auto* popup = root.AddComponent<ShopCompletePopup>();
    popup->_shopItemTemplate = BuildShopItemView(root)->GetComponent<ShopItem>();
    popup->_contentFrame =
        Rect(root, "ContentFrame", Centre({0.0f, 80.0f}, {860.0f, 130.0f}))->GetTransform();
    popup->_completeText =
        Label(root, "CompleteText", Centre({0.0f, -20.0f}, {860.0f, 44.0f}), {Size::LINE, Palette::INK});
    // Icon, title and both numbers are children of this box, so switching the box off hides the
    // whole before-and-after line.
    auto* box = Box(root, "ItemBeforeAfter", Centre({0.0f, -95.0f}, {700.0f, 64.0f}), Palette::PALE);
    popup->_itemBeforeAfter = box;
    popup->_icon = Box(*box, "Icon", Centre({-310.0f, 0.0f}, {48.0f, 48.0f}), Palette::WHITE)
                       ->GetComponent<Engine::Image>();
    popup->_itemBeforeAfterTitle = Label(*box, "Title", Centre({-180.0f, 0.0f}, {180.0f, 40.0f}),
                                         {Size::BODY, Palette::INK, TextAnchor::MiddleLeft});
    popup->_beforeNum =
        Label(*box, "BeforeNum", Centre({0.0f, 0.0f}, {120.0f, 40.0f}), {Size::NUMBER, Palette::INK});
    Label(*box, "Arrow", Centre({80.0f, 0.0f}, {40.0f, 40.0f}), {Size::NUMBER, Palette::INK}, "→");
    popup->_afterNum = Label(*box, "AfterNum", Centre({220.0f, 0.0f}, {220.0f, 40.0f}),
                             {Size::NUMBER, Palette::PINK, TextAnchor::MiddleLeft});
}

// One reward row of the detail: the small icon, the name and the number.
ShopItemPackage* PackageRow(GameObject& parent) {
    // The position is that of the row's centre: x 330 with a width of 660 puts the left edge at 0.
    auto* row = Box(parent, "ShopItemPackage", TopLeft({330.0f, -24.0f}, {660.0f, 44.0f}), Palette::PALE);
    auto* package = row->AddComponent<ShopItemPackage>();
    package->_icon = Rect(*row, "Icon", Centre({-300.0f, 0.0f}, {32.0f, 32.0f}))->GetTransform();
    package->_name = Label(*row, "Name", Centre({-20.0f, 0.0f}, {480.0f, 40.0f}),
                           {Size::BODY, Palette::INK, TextAnchor::MiddleLeft});
    package->_number = Label(*row, "Number", Centre({270.0f, 0.0f}, {100.0f, 40.0f}),
                             {Size::BODY, Palette::INK, TextAnchor::MiddleRight});
    package->_iconTemplate = IconTemplate(*row);
    // The row is a source for copies as well, so a copy has to be activated before it shows.
    row->SetActive(false);
    return package;
}

// Two layouts are built over the same body: one for a single reward with icon, name and
// description, and one for a set with a list of reward rows. Both are stretched over the root, so
// they lie on top of each other.
void BuildDetail(GameObject& root) {
    Root(root, BODY_S);
    auto* popup = root.AddComponent<ShopItemDetailPopup>();
    popup->_shopItemTemplate = BuildShopItemView(root)->GetComponent<ShopItem>();
    popup->_icon = IconTemplate(root);
    popup->_packageTemplate = PackageRow(root);

    auto* single = Rect(root, "AssetDetailPopup", Stretch());
    popup->_assetDetailPopup = single;
    // Exactly as large as the icon widget, so a copy placed here needs no scaling, unlike the 32
    // unit icons of the reward rows.
    popup->_iconFrame =
        Rect(*single, "IconFrame", Centre({-250.0f, 30.0f}, {Icon::SIZE, Icon::SIZE}))->GetTransform();
    popup->_itemName = Label(*single, "ItemName", Centre({80.0f, 80.0f}, {480.0f, 44.0f}), NAME);
    popup->_description = Label(*single, "Description", Centre({80.0f, -20.0f}, {480.0f, 150.0f}), NOTE);

    auto* set = Rect(root, "SetDetail", Stretch());
    popup->_setDetail = set;
    popup->_contentFrame =
        Rect(*set, "ContentFrame", Centre({0.0f, 80.0f}, {680.0f, 120.0f}))->GetTransform();
    auto* scroll = Box(*set, "ScrollRect", Centre({0.0f, -65.0f}, {680.0f, 150.0f}), Palette::VEIL);
    // Clips the rows to the 150 units of the scroll box. Three rows with their gaps need 3 * 44 +
    // 2 * 4 = 140 and fit; a fourth makes 188 and runs past the edge.
    scroll->AddComponent<Engine::RectMask2D>();
    popup->_scrollRect = scroll;
    auto* content = Rect(*scroll, "Content", TopLeft({340.0f, 0.0f}, {680.0f, 150.0f}));
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    column->spacing = 4.0f;
    // With control and expansion off, the layout only places the rows, and each keeps its own 660
    // by 44 size.
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    popup->_contentArea = content->GetTransform();
}

}  // namespace

// Builds the item view shared by all three popups, with a simple look (icon and name) and a
// detailed one (icon, name and description). Both fill the same area. The result is inactive and
// is returned as the object, from which callers take the ShopItem component.
GameObject* BuildShopItemView(GameObject& parent) {
    // Stretched over the frame it is copied into; the icon on the left, the texts beside it.
    auto* root = Rect(parent, "ShopItem", Stretch());
    auto* item = root->AddComponent<ShopItem>();
    const Place icon = TopLeft({64.0f, -60.0f}, ITEM_ICON);
    // Leaves 140 units free on the left for the icon: the width shrinks by 140 and the centre
    // moves right by half of that. In an 860 wide frame the texts run from 140 to 860, while the
    // icon ends at 112.
    Place texts = Stretch({-140.0f, 0.0f});
    texts.position = {70.0f, 0.0f};
    auto* simple = Rect(*root, "SimpleView", Stretch());
    item->_SimpleView = simple;
    item->_simpleIcon = IconFrame(*simple, "Icon", icon);
    item->_simpleName = Label(*Rect(*simple, "Texts", texts), "Name", Stretch(), NAME);
    auto* detail = Rect(*root, "DetailView", Stretch());
    item->_detailView = detail;
    item->_detailIcon = IconFrame(*detail, "Icon", icon);
    auto* detailTexts = Rect(*detail, "Texts", texts);
    item->_detailName = Label(*detailTexts, "Name", TopLeft({270.0f, -24.0f}, {540.0f, 40.0f}), NAME);
    item->_detailDescription =
        Label(*detailTexts, "Description", TopLeft({270.0f, -80.0f}, {540.0f, 64.0f}), NOTE);
    // Switched off last, once both looks are in place; whoever copies the view has to activate the
    // copy.
    root->SetActive(false);
    return root;
}

// Has to run before a popup is requested by one of these names.
void RegisterShopPopupTemplates() {
    Engine::Templates::Register(std::string(PURCHASE_POPUP_TEMPLATE), BuildPurchase);
    Engine::Templates::Register(std::string(COMPLETE_POPUP_TEMPLATE), BuildComplete);
    Engine::Templates::Register(std::string(DETAIL_POPUP_TEMPLATE), BuildDetail);
}

}  // namespace Page::Shop
