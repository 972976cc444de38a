#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Shop {

// The component bundles of these bodies ("initial/components/popup/shopitempurchasepopup" and its
// neighbours) name these templates; a page/ name says a feature registers it.
inline constexpr std::string_view PURCHASE_POPUP_TEMPLATE = "page/shop/popup/ShopItemPurchasePopup";
inline constexpr std::string_view COMPLETE_POPUP_TEMPLATE = "page/shop/popup/ShopCompletePopup";
inline constexpr std::string_view DETAIL_POPUP_TEMPLATE = "page/shop/popup/ShopItemDetailPopup";

// An inactive shop item view (plain and detailed looks) under `parent`, for bodies to copy.
Engine::GameObject* BuildShopItemView(Engine::GameObject& parent);

void RegisterShopPopupTemplates();

}  // namespace Page::Shop
