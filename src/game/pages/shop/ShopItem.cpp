/*
 * Shows one shop item in any of three views. Create picks the name, icon and description targets
 * for the chosen view, and UpdateView writes the item into whichever targets are set, so it needs
 * no knowledge of the view. If asked to, Create also makes a long press on the icon open the
 * detail popup.
 */
#include "pages/shop/ShopItem.h"

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "pages/shop/ShopBundleBody.h"
#include "pages/shop/ShopItemDetailPopup.h"
#include "pages/shop/ShopStaticClass.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::Shop {

namespace {

constexpr const char* DETAIL_BUNDLE = "initial/components/popup/shopitemdetailpopup";
constexpr const char* DETAIL_TITLE = "アイテム詳細";

// Finds a component on an object of the given name under the same parent. The result is null when
// the parent, the object or the component is absent.
template <class T>
T* Sibling(Engine::GameObject& self, const char* name) {
    auto* parent = self.GetTransform()->Parent();
    auto* found = parent ? parent->Find(name) : nullptr;
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void ShopItem::Create(const DTO::DTOShopItem& item, ViewType viewType, bool tapable) {
    _item = item;
    _type = viewType;
    // Both views go off first, so a reused object never shows two at once; SliderView leaves both
    // off.
    if (_SimpleView) _SimpleView->SetActive(false);
    if (_detailView) _detailView->SetActive(false);
    switch (viewType) {
        // This view has no parts of its own. It writes into the neighbours "ItemName" and
        // "IconFrame", so renaming those in the surrounding body would leave the name or icon
        // unset.
        case ViewType::SliderView:
            _name = Sibling<Engine::Text>(*GetGameObject(), "ItemName");
            _icon = Sibling<Engine::Image>(*GetGameObject(), "IconFrame");
            break;
        case ViewType::DetailView:
            if (_detailView) _detailView->SetActive(true);
            _name = _detailName;
            _icon = _detailIcon;
            // Set for this view alone; in a fresh object of another view it stays empty and
            // UpdateView skips it.
            _description = _detailDescription;
            break;
        case ViewType::SimpleView:
            if (_SimpleView) _SimpleView->SetActive(true);
            _name = _simpleName;
            _icon = _simpleIcon;
            break;
    }
    UpdateView();
    if (!tapable || !_icon) return;
    auto* iconObject = _icon->GetGameObject();
    auto* button = iconObject->GetComponent<ButtonBase>();
    // A button already on the icon is reused, so the icon does not end up with a second one.
    if (!button) button = iconObject->AddComponent<ButtonBase>();
    button->animationParam = ButtonBase::animationList::none;
    // The listener keeps its own copy of the item and does not touch this object when it runs.
    button->onLongTap.AddListener([item = _item] { ShowDetailPopup(item); });
}

void ShopItem::UpdateView() {
    ShopStaticClass::SetShopItemIcon(_icon.Get(), _item);
    if (auto* name = _name.Get()) name->SetText(_item.name);
    if (auto* description = _description.Get())
        description->SetText(AC::ReplaceNewlineCode(_item.description));
}

void ShopItem::ShowDetailPopup(const DTO::DTOShopItem& item) {
    // The item is captured by value because the body may be loaded after the caller's reference
    // has ended. The body is filled before it is opened.
    LoadBundleBody<ShopItemDetailPopup>(DETAIL_BUNDLE, [item](ShopItemDetailPopup& body) {
        body.Initialize(item);
        PageKit::PopupLayout layout;
        layout.size = PopupTypes::Size::S;
        layout.allowAutoClose = false;
        layout.ok = PageKit::Ok();
        PageKit::OpenBody(DETAIL_TITLE, body.GetGameObject(), std::move(layout));
    });
}

}  // namespace Page::Shop
