/*
 * Sets up an integer-keyed container for DTOBattleMainStageserif records, with storage and parsing
 * left to the shared templates. The extern lines after the class apply to this record type only
 * and leave other specializations alone.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleMainStageserif.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleMainStageserifContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleMainStageserif> {
public:
    // Defaulting the constructor means that initialization is left to the base and its members; no
    // records are loaded by anything in this class itself.
    DTOBattleMainStageserifContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleMainStageserifContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainStageserif>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStageserif>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainStageserif,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStageserif>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainStageserif>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainStageserif>;
extern template ::DTO::DTOBattleMainStageserif
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainStageserif>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainStageserif>(
    const ::DTO::DTOBattleMainStageserif&);
