#include "masterdata/tables/DTOShopDirectContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOShopDirect>;
template class Zelvin::DTO::BinaryParser<DTO::DTOShopDirect>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOShopDirect, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOShopDirect>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOShopDirect>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOShopDirect>;
template ::DTO::DTOShopDirect Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOShopDirect>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOShopDirect>(
    const ::DTO::DTOShopDirect&);
