#include "masterdata/records/DTOGachaStep.h"

#include <algorithm>

namespace DTO {

std::int32_t DTOGachaStep::CurrentStep(const std::vector<DTOGachaStep>& options,
                                       const std::function<std::int32_t(const DTOGachaStep&)>& drawCount) {
    std::int64_t drawn = 0;
    std::int32_t highest = 1;
    for (const DTOGachaStep& option : options) {
        if (option.step >= 1) {
            drawn += std::max(0, drawCount(option));
            highest = std::max(highest, option.step);
        }
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(1 + drawn, highest));
}

}  // namespace DTO
