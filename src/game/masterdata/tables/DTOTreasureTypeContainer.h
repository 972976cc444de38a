/*
 * Defines the table of DTOTreasureType rows keyed by std::int32_t, with extern declarations that
 * keep its template code in a single object file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Through its base the table is also an IMasterDataContainer, so a loader can fill it from bytes
// without knowing the record type.
class DTOTreasureTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureType> {
public:
    DTOTreasureTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureType>;
// Function templates aren't part of the classes declared above, so each conversion needs its own
// extern line and a matching definition in the .cpp.
extern template ::DTO::DTOTreasureType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureType>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureType>(
    const ::DTO::DTOTreasureType&);
