#include "pages/shop/RegisterShop.h"

#include "pages/shop/ShopPopupTemplates.h"

namespace Page {

void RegisterShop() {
    Shop::RegisterShopPopupTemplates();
}

}  // namespace Page
