#include "masterdata/records/DTOGachaOddsReward.h"

#include <cmath>

namespace DTO {

double DTOGachaOddsReward::SharePercent(const std::vector<DTOGachaOddsReward>& rows, float rate) const {
    double groupWeight = 0.0;
    for (const DTOGachaOddsReward& row : rows) {
        if (row.rarity == rarity) {
            groupWeight += row.pickupMultiplier;
        }
    }
    if (groupWeight <= 0.0) {
        return 0.0;
    }
    return std::floor(pickupMultiplier / groupWeight * rate * 100.0) / 100.0;
}

}  // namespace DTO
