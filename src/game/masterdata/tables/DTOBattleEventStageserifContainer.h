/*
 * Ties DTOBattleEventStageserif to the shared master data container and keeps its template code
 * out of the files that include this header. The class itself holds no logic, so changes in
 * behaviour belong in the shared templates.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleEventStageserif.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleEventStageserifContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleEventStageserif> {
public:
    DTOBattleEventStageserifContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleEventStageserifContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventStageserif>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStageserif>;
// BinaryParser for the same record is passed as the parser argument, so the record type appears
// twice here and both places must agree when the list is copied for another record.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventStageserif,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStageserif>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventStageserif>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventStageserif>;
extern template ::DTO::DTOBattleEventStageserif
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventStageserif>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventStageserif>(
    const ::DTO::DTOBattleEventStageserif&);
