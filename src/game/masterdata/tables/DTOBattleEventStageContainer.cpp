/*
 * Generates the DTOBattleEventStage versions of the dictionary, parser, container and byte
 * conversion templates in a single object file.
 */
#include "masterdata/tables/DTOBattleEventStageContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventStage>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStage>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventStage, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStage>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventStage>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventStage>;
template ::DTO::DTOBattleEventStage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventStage>(
    std::span<const std::uint8_t>);
// The parameter needs its leading colons: after the qualified function name, lookup starts inside
// Zelvin, where a plain DTO would mean Zelvin::DTO.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventStage>(
    const ::DTO::DTOBattleEventStage&);
