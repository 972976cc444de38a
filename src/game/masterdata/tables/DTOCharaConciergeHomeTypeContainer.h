#pragma once

#include <cstdint>
#include <span>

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
extern template ::DTO::DTOCharaConciergeHomeType
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeHomeType>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeHomeType>(
    const ::DTO::DTOCharaConciergeHomeType&);
