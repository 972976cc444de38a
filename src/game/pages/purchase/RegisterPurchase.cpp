#include "pages/purchase/RegisterPurchase.h"

#include "pages/purchase/PurchaseTemplate.h"

namespace Page {

void RegisterPurchase() {
    Purchase::RegisterPurchaseTemplates();
}

}  // namespace Page
