/*
 * Turns a skill's type id into a bounded count of effects.
 */
#include "masterdata/records/DTOCardSkill.h"

#include <algorithm>

namespace DTO {

std::int32_t DTOCardSkill::EffectCount() const {
    return std::clamp(skillTypeId, 0, ATTRIBUTE_MAX);
}

}  // namespace DTO
