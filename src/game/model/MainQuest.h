/*
 * Carries a player's counters for one stage as plain data; Stage::CalcSyncroTalkProgress reads it.
 */
#pragma once

#include "Json/Json.h"

namespace Logic {

// The progress of one practice stage.
struct MainQuest {
    int id = 0;
    int masterId = 0;
    int eventId = 0;
    int clearCount = 0;
    int synchronizePoint = 0;
    int synchronizeCount = 0;
    // Divided by the stage's number of talk titles to give its progress: 2 of 4 gives 50 percent.
    int synchronizeTalkCount = 0;
    int missionCount1 = 0;
    int missionCount2 = 0;
    int missionCount3 = 0;
    int isAchievedMission1 = 0;
    int isAchievedMission2 = 0;
    int isAchievedMission3 = 0;
};
ENGINE_JSON_RECORD(MainQuest, id, masterId, eventId, clearCount, synchronizePoint, synchronizeCount,
                   synchronizeTalkCount, missionCount1, missionCount2, missionCount3, isAchievedMission1,
                   isAchievedMission2, isAchievedMission3)

}  // namespace Logic
