/*
 * Defines the table of DTOTrophy rows keyed by std::int32_t, and points users of its templates to
 * one shared set of instantiations.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTrophy.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The two base arguments are all that sets this table apart: the key type and the record type, the
// same pair as in the DTOTrophy row of CLIENT_MASTER_RECORDS_6.
class DTOTrophyContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTrophy> {
public:
    DTOTrophyContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTrophyContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTrophy>;
// A new extern line also needs its definition in the .cpp, or the linker finds no code for it.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTrophy>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTrophy, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTrophy>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTrophy>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTrophy>;
extern template ::DTO::DTOTrophy Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTrophy>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTrophy>(
    const ::DTO::DTOTrophy&);
