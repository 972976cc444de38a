/*
 * Defines the table of DTOTreasureTimeShortening rows keyed by std::int32_t, and declares its
 * template instantiations extern so that files using the table don't each compile them again.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureTimeShortening.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOTreasureTimeShorteningContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureTimeShortening> {
public:
    // The base's constructor is protected, so this public one is what lets callers create the
    // table. It loads nothing; rows arrive through Initialize.
    DTOTreasureTimeShorteningContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureTimeShorteningContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureTimeShortening>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureTimeShortening>;
// The argument list must stay the same as in the .cpp: another key, input or parser type names a
// different specialization, and this declaration would then have no definition to link against.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureTimeShortening,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureTimeShortening>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureTimeShortening>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureTimeShortening>;
extern template ::DTO::DTOTreasureTimeShortening
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureTimeShortening>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureTimeShortening>(
    const ::DTO::DTOTreasureTimeShortening&);
