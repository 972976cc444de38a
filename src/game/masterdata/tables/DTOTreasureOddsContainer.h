/*
 * Declares an int32-keyed table class for DTOTreasureOdds records, with its template code compiled
 * elsewhere and linked in.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureOdds.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds nothing to the base except a type of its own, so two tables with different records can
// never be mixed up by type.
class DTOTreasureOddsContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureOdds> {
public:
    DTOTreasureOddsContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureOddsContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureOdds>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureOdds>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureOdds, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureOdds>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureOdds>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureOdds>;
extern template ::DTO::DTOTreasureOdds Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureOdds>(
    std::span<const std::uint8_t>);
// The record is taken by const reference, and the leading :: keeps DTO from resolving to
// Zelvin::DTO.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureOdds>(
    const ::DTO::DTOTreasureOdds&);
