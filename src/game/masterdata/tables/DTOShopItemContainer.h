#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOShopItem.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOShopItemContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOShopItem> {
public:
    DTOShopItemContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOShopItemContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOShopItem>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOShopItem>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOShopItem, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOShopItem>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOShopItem>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOShopItem>;
extern template ::DTO::DTOShopItem Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOShopItem>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOShopItem>(
    const ::DTO::DTOShopItem&);
