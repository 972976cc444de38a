/*
 * Provides the explicit instantiations for the DTOComic table that its header promises with extern
 * template, covering index, parser, container layers and byte conversions.
 */
#include "masterdata/tables/DTOComicContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOComic>;
template class Zelvin::DTO::BinaryParser<DTO::DTOComic>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOComic, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOComic>>;
// Each container layer is listed because instantiating a derived class leaves its bases' members
// out.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOComic>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOComic>;
template ::DTO::DTOComic Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOComic>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOComic>(const ::DTO::DTOComic&);
