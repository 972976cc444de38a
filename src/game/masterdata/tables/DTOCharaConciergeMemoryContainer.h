#pragma once

#include <cstdint>

#include "masterdata/records/DTOCharaConciergeMemory.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaConciergeMemoryContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaConciergeMemory> {
public:
    DTOCharaConciergeMemoryContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaConciergeMemoryContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeMemory>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeMemory>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeMemory,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeMemory>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeMemory>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeMemory>;
