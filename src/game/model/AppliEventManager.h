#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "masterdata/records/DTOEventMaster.h"

namespace Zelvin::Game::Scene {
class TransferParam;
}

// The event rules on the server clock that the player model needs; the event pages build on them.
class AppliEventManager {
public:
    enum class EventType : int { ALL = 0, STORY = 1, BIRTHDAY = 2 };
    enum class TermType : int { NONE = 0, BEFORE_END = 1, BEFORE_FORCE_END = 2, BEFORE_COMPLETE = 3 };
    enum class EventStoryScene : int {
        NONE = 0,
        TOP = 1,
        STORY = 2,
        PRACTICE = 3,
        REHEARSAL = 4,
        REWARD = 5
    };

    // By id when `masterid` is not 0 (type and term ignored); else by type and running term, in
    // table order. A new list each call.
    static std::vector<DTO::DTOEventMaster> GetEventMaster(EventType type, TermType term, int masterid);
    // False for id 0 and for an unknown event.
    static bool IsEventEnd(int eventId);
    static bool IsEventForcedEnd(int eventId);
    // The player's participation flag (bit 0 of flagLimitation); false without a player.
    static bool IsEventParticipation();

    // Routes into the story event's pages. Defined by the API front, which may send and open pages.
    static void SceneChange(EventStoryScene scene, std::shared_ptr<Zelvin::Game::Scene::TransferParam> param);
    // The entry-condition popup of the events. FIXME: the events pages bring its body; until then it
    // only counts and logs the call.
    static void ShowLimitPopup();
    [[nodiscard]] static int LimitPopupCount();
    static void ResetLimitPopupCount();
    // "eventstory/login" for the story event, merged into the player; then `callback`.
    static void LoginStoryEvent(std::function<void()> callback);
};
