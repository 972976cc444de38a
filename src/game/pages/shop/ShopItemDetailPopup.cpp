#include "pages/shop/ShopItemDetailPopup.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "pages/shop/ShopBundleBody.h"
#include "pages/shop/ShopItem.h"
#include "pages/shop/ShopItemPackage.h"
#include "pages/shop/ShopStaticClass.h"
#include "ui/icon/Icon.h"

namespace Page::Shop {

void ShopItemDetailPopup::Initialize(const DTO::DTOShopItem& item) {
    if (item.id == 0) return;
    Logic::Shop shop;
    const auto assets = shop.GetAssetsByItemId(item);
    if (_setDetail) _setDetail->SetActive(false);
    if (_assetDetailPopup) _assetDetailPopup->SetActive(false);
    if (assets.size() <= 1) {
        if (_assetDetailPopup) _assetDetailPopup->SetActive(true);
        if (auto* icon = CopyPart(_icon, _iconFrame.Get()))
            ShopStaticClass::SetShopItemIcon(icon->IconIm.Get(), item);
        if (auto* name = _itemName.Get()) name->SetText(item.name);
        if (auto* text = _description.Get()) text->SetText(AC::ReplaceNewlineCode(item.description));
        return;
    }
    if (_setDetail) _setDetail->SetActive(true);
    if (auto* view = CopyPart(_shopItemTemplate, _contentFrame.Get()))
        view->Create(item, ShopItem::ViewType::DetailView, false);
    if (_scrollRect) _scrollRect->SetActive(true);
    for (const auto& asset : assets)
        if (auto* row = CopyPart(_packageTemplate, _contentArea.Get())) row->Initialize(asset);
}

}  // namespace Page::Shop
