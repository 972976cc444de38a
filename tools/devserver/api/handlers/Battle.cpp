#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

void RegisterBattle(EndpointRegistry& registry) {
    RegisterStateless(registry, {"battle/main/play", "battle/main/progress", "battle/eventstory/play",
                                 "battle/eventstory/progress", "battle/eventstory/cancel"});
}

}  // namespace Tools::ApiHandlers
