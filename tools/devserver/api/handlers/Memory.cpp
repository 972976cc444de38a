#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

void RegisterMemory(EndpointRegistry& registry) {
    RegisterStateless(
        registry, {"memory/get", "memory/card/viewBulk", "memory/comic/view", "memory/movie/view",
                   "memory/voice/view", "memory/story/view", "memory/story/eventProgress", "story/main/read",
                   "story/love/read", "chara", "chara/quest", "chara/nominate"});
}

}  // namespace Tools::ApiHandlers
