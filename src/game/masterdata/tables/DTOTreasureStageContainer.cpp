/*
 * Compiles the templates used by the int32-keyed DTOTreasureStage table, matching its header line
 * for line.
 */
#include "masterdata/tables/DTOTreasureStageContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureStage>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureStage>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureStage, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureStage>>;
// Removing one of these lines while its extern twin remains can leave users of that class with
// unresolved symbols at link time.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureStage>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureStage>;
template ::DTO::DTOTreasureStage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureStage>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureStage>(
    const ::DTO::DTOTreasureStage&);
