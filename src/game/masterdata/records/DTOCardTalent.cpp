/*
 * Finds a talent's cost by row position, not by id.
 */
#include "masterdata/records/DTOCardTalent.h"

namespace DTO {

std::int32_t DTOCardTalent::CostAt(const std::vector<DTOCardTalent>& rows, std::int32_t talent) {
    // An empty table gives 0 for every talent.
    if (talent < 0 || static_cast<std::size_t>(talent) >= rows.size()) {
        return 0;
    }
    return rows[static_cast<std::size_t>(talent)].cost;
}

}  // namespace DTO
