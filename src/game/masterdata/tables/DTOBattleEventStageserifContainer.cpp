/*
 * Supplies the definitions promised by the extern templates in the DTOBattleEventStageserif
 * header, covering both storage classes and byte conversion.
 */
#include "masterdata/tables/DTOBattleEventStageserifContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventStageserif>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStageserif>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventStageserif, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStageserif>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventStageserif>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventStageserif>;
template ::DTO::DTOBattleEventStageserif
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventStageserif>(std::span<const std::uint8_t>);
// If a signature here drifts from the header's, the two lines refer to different things, and the
// header's promise is left without a definition to link against.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventStageserif>(
    const ::DTO::DTOBattleEventStageserif&);
