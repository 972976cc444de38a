/*
 * Builds the one list of game endpoints by letting each handler group add its own, then hands out
 * that same object.
 */
#include "devserver/api/EndpointRegistry.h"

#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools {

const EndpointRegistry& EndpointRegistry::Game() {
    // Initialised once even if threads race here. Find returns the first match, so the order of
    // the groups decides between equal names.
    static const EndpointRegistry registry = [] {
        EndpointRegistry built;
        ApiHandlers::RegisterAccount(built);
        ApiHandlers::RegisterQuest(built);
        ApiHandlers::RegisterBattle(built);
        ApiHandlers::RegisterCard(built);
        ApiHandlers::RegisterShop(built);
        ApiHandlers::RegisterFriend(built);
        ApiHandlers::RegisterPatrol(built);
        ApiHandlers::RegisterEvent(built);
        ApiHandlers::RegisterEventStory(built);
        ApiHandlers::RegisterMemory(built);
        ApiHandlers::RegisterHome(built);
        ApiHandlers::RegisterChallenge(built);
        return built;
    }();
    return registry;
}

}  // namespace Tools
