#pragma once

#include <string_view>

namespace Page::Shop {

// The bundle "initial/components/popup/shophistory" names this body.
inline constexpr std::string_view SHOP_HISTORY_TEMPLATE = "page/shop/popup/ShopHistory";

void RegisterShopHistoryTemplates();

}  // namespace Page::Shop
