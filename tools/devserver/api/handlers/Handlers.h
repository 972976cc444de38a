#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "devserver/api/EndpointRegistry.h"
#include "devserver/api/GameApi.h"

namespace Tools::ApiHandlers {

void RegisterAccount(EndpointRegistry& registry);
void RegisterQuest(EndpointRegistry& registry);
void RegisterBattle(EndpointRegistry& registry);
void RegisterCard(EndpointRegistry& registry);
void RegisterShop(EndpointRegistry& registry);
void RegisterFriend(EndpointRegistry& registry);
void RegisterPatrol(EndpointRegistry& registry);
void RegisterEvent(EndpointRegistry& registry);
void RegisterMemory(EndpointRegistry& registry);
void RegisterHome(EndpointRegistry& registry);

// The practice game of a quest stage, as "quest/*/prepare" answers it.
ApiCall::Json QuestGame(const DevQuestStage& stage);

// A rule the post breaks: the code and text the client shows; nothing changes.
inline ApiAnswer Refuse(GameApiCode code, std::string ed) {
    return ApiAnswer::Refuse(static_cast<int>(code), std::move(ed));
}

// FIXME: the groups without player state yet answer a good empty payload (tests give the exact
// payload); their handlers replace this one by one.
inline void RegisterStateless(EndpointRegistry& registry, std::initializer_list<const char*> names) {
    for (const char* name : names)
        registry.Add(name, ApiKind::Session, [](ApiCall&) { return ApiAnswer{}; });
}

}  // namespace Tools::ApiHandlers
