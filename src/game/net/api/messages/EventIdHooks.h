#pragma once

#include <memory>

#include "Base/Result.h"
#include "model/User.h"

namespace API::Detail {

// The event-id stamps of the quest and rehearsal endpoints: the post's event id on the returned
// player state's event rows, before any callback reads them. A state without them is left as is.
inline Engine::Status StampEventQuestAndBattle(const std::shared_ptr<::User>& user, int eventId) {
    if (user) {
        user->SetEventIdToEventQuest(eventId);
        user->SetEventIdToEventBattleData(eventId);
    }
    return Engine::Success();
}

inline Engine::Status StampEventBattle(const std::shared_ptr<::User>& user, int eventId) {
    if (user) user->SetEventIdToEventBattleData(eventId);
    return Engine::Success();
}

}  // namespace API::Detail
