#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

void RegisterPatrol(EndpointRegistry& registry) {
    RegisterStateless(registry, {"treasure/view", "treasure/play", "treasure/shortcut", "treasure/report",
                                 "treasure/destroy"});
}

}  // namespace Tools::ApiHandlers
