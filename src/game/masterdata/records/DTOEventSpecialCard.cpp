#include "masterdata/records/DTOEventSpecialCard.h"

#include <algorithm>

namespace DTO {

std::int32_t DTOEventSpecialCard::BonusFor(std::int32_t talent) const {
    return talent < 0 ? 0 : Value(std::min(talent, VALUE_MAX));
}

}  // namespace DTO
