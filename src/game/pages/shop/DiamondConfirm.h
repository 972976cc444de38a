#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Text;
}
namespace Platform::Payment {
struct BalanceRecord;
}

namespace Page::Shop {

// The body of "所持ダイヤ確認": the balance the payment SDK keeps (total, paid, free).
class DiamondConfirm : public Engine::Copyable<DiamondConfirm, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> TotalDia;
    Engine::ObjectRef<Engine::Text> ChargeDia;
    Engine::ObjectRef<Engine::Text> FreeDia;

    // "-" until the balance comes (and after a failed query).
    void Create();
    void GetBalance(const Platform::Payment::BalanceRecord& balance);
    void Close();

    static constexpr auto REFS =
        Engine::Refs(&DiamondConfirm::TotalDia, &DiamondConfirm::ChargeDia, &DiamondConfirm::FreeDia);
};

}  // namespace Page::Shop
