#include "Payment/PaymentSdk.h"

#include <utility>

#include "Payment/SandboxPaymentSdk.h"

namespace Platform::Payment {
namespace {

struct Held {
    std::unique_ptr<IPaymentSdk> sdk;
    PaymentSdk::Factory factory;
};

Held& GetHeld() {
    static Held held;
    return held;
}

}  // namespace

IPaymentSdk& PaymentSdk::Get() {
    auto& held = GetHeld();
    if (!held.sdk) {
        held.sdk =
            held.factory ? held.factory() : std::make_unique<SandboxPaymentSdk>(SandboxSettings::Defaults());
    }
    return *held.sdk;
}

bool PaymentSdk::IsInstalled() {
    return static_cast<bool>(GetHeld().sdk);
}

void PaymentSdk::Install(std::unique_ptr<IPaymentSdk> sdk) {
    GetHeld().sdk = std::move(sdk);
}

void PaymentSdk::SetDefaultFactory(Factory factory) {
    GetHeld().factory = std::move(factory);
}

void PaymentSdk::Reset() {
    auto& held = GetHeld();
    held.sdk.reset();
    held.factory = nullptr;
}

}  // namespace Platform::Payment
