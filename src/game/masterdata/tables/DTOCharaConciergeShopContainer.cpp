#include "masterdata/tables/DTOCharaConciergeShopContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeShop>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeShop>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeShop, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeShop>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeShop>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeShop>;
template ::DTO::DTOCharaConciergeShop Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeShop>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeShop>(
    const ::DTO::DTOCharaConciergeShop&);
