#pragma once

#include <vector>

#include "Payment/PaymentRecords.h"
#include "UI/Event.h"
#include "app/Singleton.h"

namespace Page::Purchase {

// What the rows and the page share: the sorted product list, the row tapped last, and the
// page's purchase flow, which the rows start through `PurchaseDelegate`.
class PurchaseState : public Zelvin::Util::Singleton<PurchaseState> {
public:
    Engine::Event<> PurchaseDelegate;
    std::vector<Platform::Payment::Product> productList;
    int selectedIndex = 0;

    // productList[selectedIndex]; an empty product when the index is outside the list.
    [[nodiscard]] const Platform::Payment::Product& Product() const;
    // Selects the row `index` and starts the flow when someone listens.
    void OnPurchase(int index);
    // Drops the state, so the next access starts empty.
    static void Dispose();

private:
    friend class Zelvin::Util::Singleton<PurchaseState>;
    PurchaseState() = default;
};

}  // namespace Page::Purchase
