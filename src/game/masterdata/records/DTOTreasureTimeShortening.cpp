#include "masterdata/records/DTOTreasureTimeShortening.h"

namespace DTO {

std::int32_t DTOTreasureTimeShortening::PriceFor(const std::vector<DTOTreasureTimeShortening>& rows,
                                                 double remainingSeconds) {
    for (const DTOTreasureTimeShortening& row : rows) {
        if (row.minTime <= remainingSeconds && remainingSeconds <= row.maxTime) {
            return row.price;
        }
    }
    return 0;
}

}  // namespace DTO
