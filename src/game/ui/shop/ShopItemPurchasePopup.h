#pragma once

#include <functional>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;

// The body of the shop item purchase confirmation. The shop screens give the concrete component
// in their bundle; the facade only builds the popup around it.
class ShopItemPurchasePopup : public Engine::Behaviour {
public:
    // `buttons` are the popup's buttons (cancel, purchase), for the body to enable.
    virtual void Initialize(int id, const std::vector<Engine::ObjectRef<ButtonBase>>& buttons,
                            std::function<void()> purchaseCallback) = 0;
    // Buys the item; `onComplete` runs once the purchase has ended.
    virtual void Purchase(std::function<void()> onComplete) = 0;
};
