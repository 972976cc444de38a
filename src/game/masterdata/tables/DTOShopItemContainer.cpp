#include "masterdata/tables/DTOShopItemContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOShopItem>;
template class Zelvin::DTO::BinaryParser<DTO::DTOShopItem>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOShopItem, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOShopItem>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOShopItem>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOShopItem>;
template ::DTO::DTOShopItem Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOShopItem>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOShopItem>(
    const ::DTO::DTOShopItem&);
