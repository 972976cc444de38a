/*
 * Makes a master data container for DTOBattleMainRaid records with 32-bit integer keys. Including
 * files see the full template definitions but leave non-inline code generation to the matching
 * source file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleMainRaid.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The key type is fixed here and repeated in the extern lines below. Changing it in one place only
// would leave the container using a specialization that those lines do not cover.
class DTOBattleMainRaidContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleMainRaid> {
public:
    DTOBattleMainRaidContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleMainRaidContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainRaid>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainRaid>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainRaid, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleMainRaid>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainRaid>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainRaid>;
extern template ::DTO::DTOBattleMainRaid Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainRaid>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainRaid>(
    const ::DTO::DTOBattleMainRaid&);
