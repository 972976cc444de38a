#pragma once

#include <functional>
#include <memory>

class User;

namespace Components {

// The two recovery requests, "shop/buy" and "item/consume". The API front implements them (request
// created by the front, SetData, Send with a success callback only) and installs itself; the
// callback gets the answer's player record. Until then nothing is sent.
class IRecoveryRequests {
public:
    using OnSuccess = std::function<void(std::shared_ptr<::User> user)>;
    virtual ~IRecoveryRequests() = default;
    virtual void ShopBuy(int shopId, int referenceId, int number, OnSuccess onSuccess) = 0;
    virtual void ConsumeItem(int itemId, int number, int isEvent, OnSuccess onSuccess) = 0;

    static void Install(IRecoveryRequests* requests) { Held() = requests; }
    [[nodiscard]] static IRecoveryRequests* Installed() { return Held(); }

private:
    static IRecoveryRequests*& Held() {
        static IRecoveryRequests* held = nullptr;
        return held;
    }
};

}  // namespace Components
