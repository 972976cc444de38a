#pragma once

#include <vector>

#include "masterdata/records/DTOEventMaster.h"

// The event rules on the server clock that the player model needs; the event pages build on them.
class AppliEventManager {
public:
    enum class EventType : int { ALL = 0, STORY = 1, BIRTHDAY = 2 };
    enum class TermType : int { NONE = 0, BEFORE_END = 1, BEFORE_FORCE_END = 2, BEFORE_COMPLETE = 3 };

    // By id when `masterid` is not 0 (type and term ignored); else by type and running term, in
    // table order. A new list each call.
    static std::vector<DTO::DTOEventMaster> GetEventMaster(EventType type, TermType term, int masterid);
    // False for id 0 and for an unknown event.
    static bool IsEventEnd(int eventId);
    static bool IsEventForcedEnd(int eventId);
};
