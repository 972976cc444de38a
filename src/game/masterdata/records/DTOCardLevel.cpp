/*
 * Answers card level questions by handing the caller's table to helpers in LevelRows.h.
 */
#include "masterdata/records/DTOCardLevel.h"

#include "masterdata/records/LevelRows.h"

namespace DTO {

std::int32_t DTOCardLevel::LevelFor(const std::vector<DTOCardLevel>& rows, std::int32_t experience) {
    return Detail::LevelReached(rows, experience);
}

std::int32_t DTOCardLevel::NextLevelExperience(const std::vector<DTOCardLevel>& rows, std::int32_t level) {
    // Widening before the addition keeps level 2147483647 from overflowing; the resulting
    // 2147483648 matches no 32-bit id.
    return Detail::ThresholdOf(rows, std::int64_t{level} + 1);
}

}  // namespace DTO
