#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

void RegisterCard(EndpointRegistry& registry) {
    RegisterStateless(registry,
                      {"card/sell", "card/train", "card/lock", "card/talentByCard", "card/talentByItem",
                       "card/potential", "card/piece", "deck/edit", "deck/name", "deck/attribute"});
}

}  // namespace Tools::ApiHandlers
