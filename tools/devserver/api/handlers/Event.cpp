#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

void RegisterEvent(EndpointRegistry& registry) {
    RegisterStateless(registry, {"eventstory/login", "eventstory/openstory", "eventstory/ranking",
                                 "challenge/progress", "challenge/receive", "challenge/achieve"});
}

}  // namespace Tools::ApiHandlers
