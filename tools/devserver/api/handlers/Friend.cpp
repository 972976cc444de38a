#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

void RegisterFriend(EndpointRegistry& registry) {
    RegisterStateless(registry, {"friend/find", "friend/search", "friend/register", "friend/cancel",
                                 "friend/reject", "friend/accept", "friend/release", "friend/gift",
                                 "friend/activity", "profile/view", "profile/edit", "profile/trophy"});
}

}  // namespace Tools::ApiHandlers
