#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Notifications {

// The push-messaging service: a registration token arrives once, messages whenever the server
// sends one. Here tests and the dev tools raise both.
class PushMessages {
public:
    using OnToken = std::function<void(const std::string& sender, const std::string& token)>;
    using OnMessage = std::function<void(const std::string& sender, const std::string& messageFrom)>;

    static void SubscribeTokenReceived(OnToken handler);
    static void SubscribeMessageReceived(OnMessage handler);
    static void RaiseTokenReceived(const std::string& token);
    static void RaiseMessageReceived(const std::string& messageFrom);
    static void Reset();
};

}  // namespace Platform::Notifications
