#pragma once

#include <string>

#include "masterdata/records/DTOBattleEventReward.h"
#include "masterdata/records/DTOBattleMainReward.h"

namespace Logic {

// A milestone reward of a rehearsal stage, main or event, in one shape. A main row has no stage
// id (its table is numbered by the stage): it stays 0.
struct DTOBattleReward {
    int id = 0;
    int stageId = 0;
    std::string type;
    int condition = 0;
    int value = 0;
    int assetId1 = 0;
    int referenceId1 = 0;
    int assetNumber1 = 0;
    int assetId2 = 0;
    int referenceId2 = 0;
    int assetNumber2 = 0;
    int assetId3 = 0;
    int referenceId3 = 0;
    int assetNumber3 = 0;

    static DTOBattleReward From(const DTO::DTOBattleMainReward& row) {
        return {row.id,           0,
                row.type,         row.condition,
                row.value,        row.assetId1,
                row.referenceId1, row.assetNumber1,
                row.assetId2,     row.referenceId2,
                row.assetNumber2, row.assetId3,
                row.referenceId3, row.assetNumber3};
    }
    static DTOBattleReward From(const DTO::DTOBattleEventReward& row) {
        return {row.id,           row.stageId,      row.type,         row.condition,   row.value,
                row.assetId1,     row.referenceId1, row.assetNumber1, row.assetId2,    row.referenceId2,
                row.assetNumber2, row.assetId3,     row.referenceId3, row.assetNumber3};
    }
};

}  // namespace Logic
