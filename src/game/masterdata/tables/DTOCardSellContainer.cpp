/*
 * Compiles the DTOCardSell forms of the table and byte conversion templates for other files to
 * link to.
 */
#include "masterdata/tables/DTOCardSellContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSell>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardSell>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSell, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardSell>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSell>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSell>;
template ::DTO::DTOCardSell Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardSell>(
    std::span<const std::uint8_t>);
// Changing this signature in the shared template means updating this line and its extern partner
// too, or they no longer match a template.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardSell>(
    const ::DTO::DTOCardSell&);
