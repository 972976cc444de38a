/*
 * Fills one reward row with a copied icon, a name and a count. The icon is shrunk from Icon::SIZE
 * to 32 units, and a part that is absent is skipped while the others still fill.
 */
#include "pages/shop/ShopItemPackage.h"

#include <string>

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "pages/shop/ShopBundleBody.h"
#include "ui/icon/Icon.h"

namespace Page::Shop {

namespace {

constexpr float PACKAGE_ICON = 32.0f;

}  // namespace

void ShopItemPackage::Initialize(const Logic::Shop::Asset& asset) {
    if (auto* icon = CopyPart(_iconTemplate, _icon.Get())) {
        icon->SetScale(PACKAGE_ICON / Icon::SIZE);
        icon->Create(asset.assetId, asset.masterId, 0, 0, 0);
        icon->SetShowDetailPopupByLongTap(true);
    }
    // A reward without a name gets an empty label.
    if (auto* name = _name.Get()) name->SetText(asset.name.value_or(std::string()));
    if (auto* number = _number.Get()) number->SetText("×" + std::to_string(asset.number));
}

}  // namespace Page::Shop
