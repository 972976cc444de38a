/*
 * Fills the item detail body in one of two layouts, chosen by how many rewards the item resolves
 * to. With at most one, the item's own icon, name and description are shown; with more, a detail
 * view of the item and a row for each reward. Copied parts come from Make, so an unset template or
 * parent drops that part and the rest is still filled.
 */
#include "pages/shop/ShopItemDetailPopup.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "pages/shop/ShopItem.h"
#include "pages/shop/ShopStaticClass.h"
#include "ui/icon/Icon.h"

namespace Page::Shop {

namespace {

constexpr float PACKAGE_ICON = 32.0f;

// Copies a template under the parent and switches the copy on. The result can be null even after a
// copy was made, when it lacks the component, so callers test it.
template <class T>
T* Make(const Engine::ObjectRef<T>& source, Engine::Transform* parent) {
    if (!source || !parent) return nullptr;
    auto* made = Engine::Instantiate(source->GetGameObject(), parent);
    if (!made) return nullptr;
    made->SetActive(true);
    return made->template GetComponent<T>();
}

}  // namespace

void ShopItemPackage::Initialize(const Logic::Shop::Asset& asset) {
    if (auto* icon = Make(_iconTemplate, _icon.Get())) {
        // Scales by wanted size over native size: an Icon::SIZE of 128 would give 0.25.
        icon->SetScale(PACKAGE_ICON / Icon::SIZE);
        icon->Create(asset.assetId, asset.masterId, 0, 0, 0);
        icon->SetShowDetailPopupByLongTap(true);
    }
    // A reward without a name clears the text, so the template's own wording does not show
    // through.
    if (auto* name = _name.Get()) name->SetText(asset.name.value_or(std::string()));
    if (auto* number = _number.Get()) number->SetText("×" + std::to_string(asset.number));
}

void ShopItemDetailPopup::Initialize(const DTO::DTOShopItem& item) {
    // An id of 0 counts as no item and leaves the body untouched.
    if (item.id == 0) return;
    Logic::Shop shop;
    const auto assets = shop.GetAssetsByItemId(item);
    if (_setDetail) _setDetail->SetActive(false);
    if (_assetDetailPopup) _assetDetailPopup->SetActive(false);
    // An item with no rewards found lands here too and still shows its name and description.
    if (assets.size() <= 1) {
        if (_assetDetailPopup) _assetDetailPopup->SetActive(true);
        if (auto* icon = Make(_icon, _iconFrame.Get()))
            ShopStaticClass::SetShopItemIcon(icon->IconIm.Get(), item);
        if (auto* name = _itemName.Get()) name->SetText(item.name);
        if (auto* text = _description.Get()) text->SetText(AC::ReplaceNewlineCode(item.description));
        return;
    }
    if (_setDetail) _setDetail->SetActive(true);
    // Not tapable: the player is already in the detail popup, and a long press would open another.
    if (auto* view = Make(_shopItemTemplate, _contentFrame.Get()))
        view->Create(item, ShopItem::ViewType::DetailView, false);
    if (_scrollRect) _scrollRect->SetActive(true);
    for (const auto& asset : assets)
        if (auto* row = Make(_packageTemplate, _contentArea.Get())) row->Initialize(asset);
}

}  // namespace Page::Shop
