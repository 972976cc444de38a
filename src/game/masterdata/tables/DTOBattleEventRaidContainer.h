/*
 * Defines an integer-keyed container for DTOBattleEventRaid records and declares its supporting
 * templates as compiled elsewhere. Files including it can use the container without instantiating
 * the non-inline template members themselves.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleEventRaid.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds no fields or overrides; it only gives this specialization a name of its own. It is a
// distinct type, so it can be forward-declared, which an alias could not.
class DTOBattleEventRaidContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleEventRaid> {
public:
    DTOBattleEventRaidContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleEventRaidContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventRaid>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventRaid>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventRaid, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleEventRaid>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventRaid>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventRaid>;
extern template ::DTO::DTOBattleEventRaid Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventRaid>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventRaid>(
    const ::DTO::DTOBattleEventRaid&);
