/*
 * Keeps the selection the rows and the page share; OnPurchase stores the index before it invokes
 * the flow, because the flow's first step reads Product.
 */
#include "pages/purchase/PurchaseState.h"

namespace Page::Purchase {

const Platform::Payment::Product& PurchaseState::Product() const {
    // Static, so the returned reference stays valid.
    static const Platform::Payment::Product none{};
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(productList.size())) return none;
    return productList[static_cast<std::size_t>(selectedIndex)];
}

void PurchaseState::OnPurchase(int index) {
    selectedIndex = index;
    if (PurchaseDelegate.ListenerCount() > 0) PurchaseDelegate.Invoke();
}

void PurchaseState::Dispose() {
    SetInstance(nullptr);
}

}  // namespace Page::Purchase
