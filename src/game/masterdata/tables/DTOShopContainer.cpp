#include "masterdata/tables/DTOShopContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOShop>;
template class Zelvin::DTO::BinaryParser<DTO::DTOShop>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOShop, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOShop>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOShop>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOShop>;
template ::DTO::DTOShop Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOShop>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOShop>(const ::DTO::DTOShop&);
