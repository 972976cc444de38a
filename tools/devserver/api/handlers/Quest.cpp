#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

void RegisterQuest(EndpointRegistry& registry) {
    RegisterStateless(
        registry, {"quest/main/prepare", "quest/main/play", "quest/main/progress", "quest/main/cancel",
                   "quest/daily/prepare", "quest/daily/play", "quest/daily/progress", "quest/daily/cancel",
                   "quest/eventstory/prepare", "quest/eventstory/play", "quest/eventstory/progress",
                   "quest/eventstory/cancel", "quest/eventbirthday/prepare", "quest/eventbirthday/play",
                   "quest/eventbirthday/progress", "quest/eventbirthday/cancel"});
}

}  // namespace Tools::ApiHandlers
