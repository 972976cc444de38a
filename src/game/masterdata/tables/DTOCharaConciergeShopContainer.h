#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCharaConciergeShop.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaConciergeShopContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaConciergeShop> {
public:
    DTOCharaConciergeShopContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaConciergeShopContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeShop>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeShop>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeShop, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeShop>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeShop>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeShop>;
extern template ::DTO::DTOCharaConciergeShop
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeShop>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeShop>(
    const ::DTO::DTOCharaConciergeShop&);
