/*
 * Gathers the shop's four template registrations behind one call, so that callers need not know
 * the separate template headers.
 */
#include "pages/shop/RegisterShop.h"

#include "pages/shop/ShopHistoryTemplates.h"
#include "pages/shop/ShopPopupTemplates.h"
#include "pages/shop/ShopTemplates.h"
#include "pages/shop/ShopTicketExchangeTemplates.h"

namespace Page {

void RegisterShop() {
    Shop::RegisterShopHistoryTemplates();
    Shop::RegisterShopPopupTemplates();
    Shop::RegisterShopTemplates();
    Shop::RegisterShopTicketExchangeTemplates();
}

}  // namespace Page
