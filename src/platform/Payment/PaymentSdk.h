#pragma once

#include <functional>
#include <memory>

#include "Payment/IPaymentSdk.h"

namespace Platform::Payment {

// The process's one payment SDK. Unless one is installed, the first use makes the default one
// (the on-disk sandbox with its default settings).
class PaymentSdk {
public:
    using Factory = std::function<std::unique_ptr<IPaymentSdk>()>;

    static IPaymentSdk& Get();
    [[nodiscard]] static bool IsInstalled();
    // Replaces the installed SDK; answers the old one still owed are dropped with it.
    static void Install(std::unique_ptr<IPaymentSdk> sdk);
    // What Get makes when nothing is installed.
    static void SetDefaultFactory(Factory factory);
    // Drops the SDK and the default factory (tests).
    static void Reset();
};

}  // namespace Platform::Payment
