#include "masterdata/records/DTOTreasureTimeShortening.h"

#include <cmath>

namespace DTO {

std::int32_t DTOTreasureTimeShortening::PriceFor(const std::vector<DTOTreasureTimeShortening>& rows,
                                                 double remainingSeconds) {
    // In whole seconds rounded up, as the server counts: bands of whole seconds leave no gaps.
    const double seconds = std::ceil(remainingSeconds);
    for (const DTOTreasureTimeShortening& row : rows) {
        if (row.minTime <= seconds && seconds <= row.maxTime) {
            return row.price;
        }
    }
    return 0;
}

}  // namespace DTO
