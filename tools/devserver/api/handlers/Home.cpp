#include "devserver/api/HomeApi.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {

// The home screen's endpoints, answered from the player's present box, settings and notice.
void RegisterHome(EndpointRegistry& registry) {
    for (const char* name : {"home/notice", "present/find", "present/receive", "setting/update"}) {
        registry.Add(name, ApiKind::Session, [name](ApiCall& call) {
            DevGameState& state = call.states.Of(call.player ? call.player->playerId : std::string());
            std::optional<HomeRefusal> refusal;
            ApiAnswer answer;
            answer.payload =
                HomeApi::Answer(name, call.post, state.home, state.user, call.data, call.now, refusal);
            if (refusal) return ApiAnswer::Refuse(refusal->code, refusal->ed);
            // Points and AP credited by a present are profile members.
            if (std::string_view(name) == "present/receive" && call.player)
                answer.payload["User"] = call.ChangedUser(answer.payload["User"]);
            if (std::string_view(name) == "home/notice") ChallengeBadge(call, answer);
            return answer;
        });
    }
}

}  // namespace Tools::ApiHandlers
