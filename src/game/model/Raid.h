#pragma once

#include "Json/Json.h"

namespace Logic {

// One rehearsal raid as the server sends it.
struct Raid {
    int id = 0;
    int masterId = 0;
    int level = 0;
    int status = 0;
    int currentHp = 0;
    Engine::OptionalText escapedAt;
    bool useSpecialEncountItem = false;
    int eventId = 0;
};
ENGINE_JSON_RECORD(Raid, id, masterId, level, status, currentHp, escapedAt, useSpecialEncountItem, eventId)

}  // namespace Logic
