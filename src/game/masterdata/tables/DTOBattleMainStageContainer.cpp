/*
 * Contains only explicit instantiations for DTOBattleMainStage; including the header first brings
 * in the template bodies they need.
 */
#include "masterdata/tables/DTOBattleMainStageContainer.h"

// Without the extern keyword the same syntax becomes a definition, which makes the compiler emit
// the members whether or not this file uses them.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainStage>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStage>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainStage, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStage>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainStage>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainStage>;
template ::DTO::DTOBattleMainStage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainStage>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainStage>(
    const ::DTO::DTOBattleMainStage&);
