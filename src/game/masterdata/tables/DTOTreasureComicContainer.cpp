/*
 * Provides the one compiled copy of the templates that the int32-keyed DTOTreasureComic table is
 * built from.
 */
#include "masterdata/tables/DTOTreasureComicContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureComic>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureComic>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureComic, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureComic>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureComic>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureComic>;
// The two conversions mirror each other: bytes to a record returned by value, then a record to
// Bytes. Class instantiations do not bring them in.
template ::DTO::DTOTreasureComic Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureComic>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureComic>(
    const ::DTO::DTOTreasureComic&);
