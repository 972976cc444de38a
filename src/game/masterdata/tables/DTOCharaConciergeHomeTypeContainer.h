#pragma once

#include <cstdint>

#include "masterdata/records/DTOCharaConciergeHomeType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaConciergeHomeTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaConciergeHomeType> {
public:
    DTOCharaConciergeHomeTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaConciergeHomeTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeHomeType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeHomeType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeHomeType,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeHomeType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeHomeType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeHomeType>;
