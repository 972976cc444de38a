#pragma once

#include <cstdint>
#include <span>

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
extern template ::DTO::DTOCharaConciergeMemory
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeMemory>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeMemory>(
    const ::DTO::DTOCharaConciergeMemory&);
