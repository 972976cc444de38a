/*
 * Provides the linkable template code for DTOBattleMainStageserif, so that other files can rely on
 * the header's extern declarations.
 */
#include "masterdata/tables/DTOBattleMainStageserifContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainStageserif>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStageserif>;
// All four arguments are spelled out and must equal those in the header, because a specialization
// is identified by its complete argument list.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainStageserif, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStageserif>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainStageserif>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainStageserif>;
template ::DTO::DTOBattleMainStageserif
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainStageserif>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainStageserif>(
    const ::DTO::DTOBattleMainStageserif&);
