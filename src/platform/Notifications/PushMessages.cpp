#include "Notifications/PushMessages.h"

namespace Platform::Notifications {

namespace {
struct Handlers {
    std::vector<PushMessages::OnToken> token;
    std::vector<PushMessages::OnMessage> message;
};
Handlers& Held() {
    static Handlers handlers;
    return handlers;
}
constexpr const char* SENDER = "push";
}  // namespace

void PushMessages::SubscribeTokenReceived(OnToken handler) {
    Held().token.push_back(std::move(handler));
}
void PushMessages::SubscribeMessageReceived(OnMessage handler) {
    Held().message.push_back(std::move(handler));
}

void PushMessages::RaiseTokenReceived(const std::string& token) {
    auto handlers = Held().token;
    for (auto& h : handlers)
        if (h) h(SENDER, token);
}

void PushMessages::RaiseMessageReceived(const std::string& messageFrom) {
    auto handlers = Held().message;
    for (auto& h : handlers)
        if (h) h(SENDER, messageFrom);
}

void PushMessages::Reset() {
    Held() = {};
}

}  // namespace Platform::Notifications
