/*
 * Produces the one explicit instantiation of the DTOCardRarity table templates.
 */
#include "masterdata/tables/DTOCardRarityContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardRarity>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardRarity>;
// DTOContainer takes the parser as a type argument, but naming the parser there does not emit its
// members, so BinaryParser is instantiated separately.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardRarity, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardRarity>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardRarity>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardRarity>;
template ::DTO::DTOCardRarity Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardRarity>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardRarity>(
    const ::DTO::DTOCardRarity&);
