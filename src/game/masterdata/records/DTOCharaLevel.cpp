/*
 * Turns experience into a capped love level and finds the threshold of the next level.
 */
#include "masterdata/records/DTOCharaLevel.h"

#include <algorithm>

#include "masterdata/records/LevelRows.h"

namespace DTO {

std::int32_t DTOCharaLevel::LevelFor(const std::vector<DTOCharaLevel>& rows, std::int32_t experience,
                                     std::int32_t levelUpperLimit) {
    const std::int32_t level = Detail::LevelReached(rows, experience);
    // With level 12 reached, a limit of 10 gives 10 and a limit of 0 gives 12.
    return levelUpperLimit >= 1 ? std::min(level, levelUpperLimit) : level;
}

std::int32_t DTOCharaLevel::NextLevelExperience(const std::vector<DTOCharaLevel>& rows, std::int32_t level) {
    // Widened before adding, so that level 2147483647 does not overflow.
    return Detail::ThresholdOf(rows, std::int64_t{level} + 1);
}

}  // namespace DTO
