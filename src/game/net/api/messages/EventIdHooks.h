#pragma once

#include <optional>

#include "Base/Result.h"
#include "net/api/messages/PlayerModel.h"

namespace API::Detail {

// The event-id stamps of the quest and rehearsal endpoints: the post's event id on the returned
// player state's event rows, before any callback reads them. A state without them is left as is.
inline Engine::Status StampEventQuestAndBattle(std::optional<Model::User>& user, int eventId) {
    if (user) {
        Model::SetEventIdToEventQuest(*user, eventId);
        Model::SetEventIdToEventBattleData(*user, eventId);
    }
    return Engine::Success();
}

inline Engine::Status StampEventBattle(std::optional<Model::User>& user, int eventId) {
    if (user) Model::SetEventIdToEventBattleData(*user, eventId);
    return Engine::Success();
}

}  // namespace API::Detail
