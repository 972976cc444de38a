/*
 * Emits the compiled template code behind DTOTreasureTimeShorteningContainer, which the header
 * only declares with extern template. The include also brings in the complete record type that
 * these instantiations need.
 */
#include "masterdata/tables/DTOTreasureTimeShorteningContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureTimeShortening>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureTimeShortening>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureTimeShortening, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureTimeShortening>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureTimeShortening>;
// Instantiating a class template emits its own members but not those of its bases, so the
// container layers above have lines of their own.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureTimeShortening>;
template ::DTO::DTOTreasureTimeShortening
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureTimeShortening>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureTimeShortening>(
    const ::DTO::DTOTreasureTimeShortening&);
