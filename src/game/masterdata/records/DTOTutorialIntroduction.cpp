/*
 * Walks the rows in order against a bit mask and stops at the first step not done.
 */
#include "masterdata/records/DTOTutorialIntroduction.h"

namespace DTO {

std::int32_t DTOTutorialIntroduction::CompleteStep(const std::vector<DTOTutorialIntroduction>& rows,
                                                   std::int32_t flags) {
    const auto bits = static_cast<std::uint32_t>(flags);
    std::int32_t step = 0;
    for (const DTOTutorialIntroduction& row : rows) {
        // The range test comes first because shifting by a negative count or by 32 and more is
        // undefined. With ids 1 to 4 and flags 11 (bits 0, 1 and 3), id 3 stops the walk and the
        // result is 2.
        if (row.id < 1 || row.id > 32 || (bits & (std::uint32_t{1} << (row.id - 1))) == 0) {
            break;
        }
        step = row.id;
    }
    return step;
}

}  // namespace DTO
