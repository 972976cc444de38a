/*
 * Answers two questions about the level table by plain scans over its rows: which level an amount
 * of experience reaches, and where the next level starts. Neither scan needs the rows sorted by
 * id, but the first depends on their order. Both work on the caller's vector and keep no state.
 */
#include "masterdata/records/DTOLevel.h"

#include <algorithm>
#include <limits>

namespace DTO {
namespace {

// Takes a 64-bit level so that callers can ask for one above or below any int32 level without
// overflow. With duplicate ids the first row wins.
std::int64_t ThresholdOf(const std::vector<DTOLevel>& rows, std::int64_t level) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const DTOLevel& row) { return row.id == level; });
    return it == rows.end() ? 0 : it->totalExperience;
}

}  // namespace

const DTOLevel& DTOLevel::ForExperience(const std::vector<DTOLevel>& rows, std::int32_t experience) {
    const DTOLevel* reached = &Zelvin::DTO::ZeroRecord<DTOLevel>();
    // There is no early exit, since a later row that is also reached must replace the earlier one.
    // The result then refers into rows and must not outlive them.
    for (const DTOLevel& row : rows) {
        if (row.totalExperience <= experience) {
            reached = &row;
        }
    }
    return *reached;
}

std::int32_t DTOLevel::NextLevelExperience(const std::vector<DTOLevel>& rows, std::int32_t level) {
    const std::int64_t next = static_cast<std::int64_t>(level) + 1;
    // Looked up separately because ThresholdOf gives 0 both for a missing row and for a threshold
    // of 0.
    const bool hasNext =
        std::any_of(rows.begin(), rows.end(), [&](const DTOLevel& row) { return row.id == next; });
    // With 800 at level 9 and 1000 at a top level of 10, the answer for 10 is 2 * 1000 - 800 =
    // 1200. The sum is done in 64 bits, as doubling can leave the int32 range.
    const std::int64_t threshold =
        hasNext ? ThresholdOf(rows, next)
                : 2 * ThresholdOf(rows, level) - ThresholdOf(rows, std::int64_t{level} - 1);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        threshold, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace DTO
