#include "pages/shop/RegisterShop.h"

#include "pages/shop/ShopPopupTemplates.h"
#include "pages/shop/ShopTemplates.h"

namespace Page {

void RegisterShop() {
    Shop::RegisterShopPopupTemplates();
    Shop::RegisterShopTemplates();
}

}  // namespace Page
