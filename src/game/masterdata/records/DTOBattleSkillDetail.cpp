/*
 * Works out a team skill's value by filtering the rows, sorting them by threshold and walking up
 * the steps.
 */
#include "masterdata/records/DTOBattleSkillDetail.h"

#include <algorithm>

namespace DTO {

std::int32_t DTOBattleSkillDetail::SkillValue(const std::vector<DTOBattleSkillDetail>& rows,
                                              std::int32_t masterId, std::int32_t rarityPoints) {
    // Pointers avoid copying rows and stay valid because the vector is not changed here.
    std::vector<const DTOBattleSkillDetail*> steps;
    for (const DTOBattleSkillDetail& row : rows) {
        if (row.masterId == masterId) {
            steps.push_back(&row);
        }
    }
    // A stable sort keeps file order among equal thresholds, so the later row wins below.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const DTOBattleSkillDetail* a, const DTOBattleSkillDetail* b) {
                         return a->rarityPoint < b->rarityPoint;
                     });
    std::int32_t value = 0;
    for (const DTOBattleSkillDetail* step : steps) {
        // Thresholds ascend, so the first one out of reach ends the walk. With values 5, 8 and 12
        // at thresholds 0, 10 and 20, 15 points give 8.
        if (step->rarityPoint > rarityPoints) {
            break;
        }
        value = step->value;
    }
    return value;
}

}  // namespace DTO
