/*
 * Generates the template code for the DTOTreasureOdds table in the single place its header names.
 */
#include "masterdata/tables/DTOTreasureOddsContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureOdds>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureOdds>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureOdds, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureOdds>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureOdds>;
// Instantiating this outermost layer alone would not explicitly instantiate the members of the
// classes it derives from, hence the lines before it.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureOdds>;
template ::DTO::DTOTreasureOdds Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureOdds>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureOdds>(
    const ::DTO::DTOTreasureOdds&);
