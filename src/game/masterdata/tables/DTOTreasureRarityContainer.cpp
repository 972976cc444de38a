/*
 * Supplies the compiled templates for the int32-keyed DTOTreasureRarity table that its header
 * declares extern.
 */
#include "masterdata/tables/DTOTreasureRarityContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureRarity>;
// The parser is instantiated in its own right because it is a template argument of DTOContainer,
// and instantiating that class does not cover it.
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureRarity>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureRarity, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureRarity>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureRarity>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureRarity>;
template ::DTO::DTOTreasureRarity Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureRarity>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureRarity>(
    const ::DTO::DTOTreasureRarity&);
