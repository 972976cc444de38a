/*
 * Shows the total, paid and free balance: Create writes placeholders and starts the query, and
 * GetBalance replaces them when the answer comes.
 */
#include "pages/shop/DiamondConfirm.h"

#include <string>

#include "Core/GameObject.h"
#include "Payment/PaymentRecords.h"
#include "UI/Text.h"
#include "net/platform/OrbixManeger.h"

namespace Page::Shop {

void DiamondConfirm::Create() {
    for (auto* text : {TotalDia.Get(), ChargeDia.Get(), FreeDia.Get()})
        if (text) text->SetText("-");
    // The answer may come after Close has destroyed this object, so the callback goes through an
    // ObjectRef and drops the balance if the body is gone.
    Orbix::OrbixManeger::Instance().Balance(
        [self = Engine::ObjectRef<DiamondConfirm>(this)](Platform::Payment::BalanceRecord balance) {
            if (auto* body = self.Get()) body->GetBalance(balance);
        });
}

void DiamondConfirm::GetBalance(const Platform::Payment::BalanceRecord& balance) {
    if (auto* text = TotalDia.Get()) text->SetText(std::to_string(balance.total));
    if (auto* text = ChargeDia.Get()) text->SetText(std::to_string(balance.paid));
    if (auto* text = FreeDia.Get()) text->SetText(std::to_string(balance.free));
}

void DiamondConfirm::Close() {
    // The object is destroyed within this call, so no member may be used after it.
    Engine::Object::DestroyImmediate(GetGameObject());
}

}  // namespace Page::Shop
