#pragma once

#include <string>

#include "Json/Json.h"
#include "Time/TimeSpan.h"

namespace Logic {

// A rehearsal stage row of the main or of an event rehearsal, in one shape; what the source row
// lacks stays 0 or empty.
struct DTOBattleStage {
    int id = 0;
    int questStageId = 0;
    std::string name;
    int attribute = 0;
    std::string startAt;
    std::string endAt;
    int appearanceTime = 0;
    int typeId = 0;  // 2: a special rehearsal
    int rate = 0;
    int specialRate = 0;
    int level = 0;
};

// A raid row of the main or of an event rehearsal, in one shape.
struct DTOBattleRaid {
    int id = 0;
    int stageId = 0;
    int level = 0;
    int charaId = 0;
    int hp = 0;
    int trainingPoint = 0;
    int charaExperience = 0;
    int eventPoint = 0;
};

// One rehearsal raid as the server sends it. Its master rows are looked up while they are missing.
struct Raid {
    int id = 0;
    int masterId = 0;
    int level = 0;
    int status = 0;
    int currentHp = 0;
    Engine::OptionalText escapedAt{};
    bool useSpecialEncountItem = false;
    int eventId = 0;
    DTOBattleStage _stageMaster{};
    DTOBattleRaid _raidMaster{};

    const DTOBattleStage& stageMaster();
    const DTOBattleRaid& raidMaster();
    bool IsEventRaid() const { return eventId > 0; }
    bool IsSpecialRehearsal();
    int currentTotalDamage();
    // Until the escape on the server clock; zero once passed or without a readable time.
    Engine::TimeSpan GetRemainingTime() const;
    // Not escaped yet, or without a readable escape time.
    bool IsInTerm() const;
};
ENGINE_JSON_RECORD(Raid, id, masterId, level, status, currentHp, escapedAt, useSpecialEncountItem, eventId)

}  // namespace Logic
