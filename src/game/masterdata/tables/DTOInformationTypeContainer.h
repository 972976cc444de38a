#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOInformationType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOInformationTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOInformationType> {
public:
    DTOInformationTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOInformationTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOInformationType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOInformationType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOInformationType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOInformationType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOInformationType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOInformationType>;
extern template ::DTO::DTOInformationType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOInformationType>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOInformationType>(
    const ::DTO::DTOInformationType&);
