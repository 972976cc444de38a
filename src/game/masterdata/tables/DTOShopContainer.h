#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOShop.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOShopContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOShop> {
public:
    DTOShopContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOShopContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOShop>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOShop>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOShop, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOShop>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOShop>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOShop>;
extern template ::DTO::DTOShop Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOShop>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOShop>(
    const ::DTO::DTOShop&);
