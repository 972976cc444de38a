#pragma once

#include <nlohmann/json.hpp>
#include <optional>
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

// Friend gifts and event stories, as other groups and the registry use them.
void RegisterEventStory(EndpointRegistry& registry);
// Whether the event's term (event/master) holds the server time.
bool EventRunning(const ApiCall& call, int eventId);
// Opens the episodes of `eventId` that come with its login (and, once the event has `ended`,
// those of its end); the rows opened now.
nlohmann::ordered_json OpenLoginEpisodes(ApiCall& call, int eventId, bool ended);
// Marks an open episode of a running event viewed (the first view counts).
void MarkEventEpisodeViewed(ApiCall& call, int masterId);
// Whether the endpoint's answer is one whose Gift list the client reads.
bool CarriesGifts(const ApiEndpoint& endpoint);
// Pays out the gifts sent to the caller whose arrival time has come; the answer's Gift list, none
// when nothing arrived.
std::optional<nlohmann::ordered_json> TakeArrivedGifts(ApiCall& call);

// The login bonuses of this login (the Login.Bonus lists of its User): on the first login of a
// game day, each bonus's next day, its reward paid; nothing on a later login that day.
nlohmann::ordered_json TodaysLoginBonus(ApiCall& call);

// Sends the stage's mission reward (its `rewardMissionId` row of the main quest's reward table)
// to the present box once per mission `achieved` in this play; the answer's PRACTICE_MISSION
// Reward entries, none when the stage names no reward.
ApiCall::Json SendMissionRewards(ApiCall& call, const DevTable& stages, const DevTable::Row& master,
                                 std::size_t achieved, int eventId);

// The tutorial's rehearsal: main stage 1 won by the team the detail opens on, paid as a win of one
// BP (no BP spent, no stage goal reward), answered as "battle/main/play" answers.
ApiAnswer ScriptedRehearsalWin(ApiCall& call);

// The practice game of a quest stage, as "quest/*/prepare" answers it.
ApiCall::Json QuestGame(const DevQuestStage& stage);

// A rule the post breaks: the code and text the client shows; nothing changes.
inline ApiAnswer Refuse(GameApiCode code, std::string ed) {
    return ApiAnswer::Refuse(static_cast<int>(code), std::move(ed));
}

}  // namespace Tools::ApiHandlers
