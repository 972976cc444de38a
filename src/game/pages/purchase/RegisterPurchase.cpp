/*
 * Registers the diamond shop page's templates first, then those for age verification, in one call.
 */
#include "pages/purchase/RegisterPurchase.h"

#include "pages/purchase/AgeVerificationTemplate.h"
#include "pages/purchase/PurchaseTemplate.h"

namespace Page {

void RegisterPurchase() {
    Purchase::RegisterPurchaseTemplates();
    Purchase::RegisterAgeVerificationTemplates();
}

}  // namespace Page
