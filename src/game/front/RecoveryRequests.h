#pragma once

#include "ui/recovery/IRecoveryRequests.h"

namespace Zelvin::Game {

// The recovery popups' two requests through the front: created, filled with SetData and sent with
// a success callback only, so failures go to the app-wide error popup.
class FrontRecoveryRequests final : public Components::IRecoveryRequests {
public:
    void ShopBuy(int shopId, int referenceId, int number, OnSuccess onSuccess) override;
    void ConsumeItem(int itemId, int number, int isEvent, OnSuccess onSuccess) override;

    // Puts the one instance in place for the popups.
    static void Install();
};

}  // namespace Zelvin::Game
