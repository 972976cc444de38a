#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOShopDirect.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOShopDirectContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOShopDirect> {
public:
    DTOShopDirectContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOShopDirectContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOShopDirect>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOShopDirect>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOShopDirect, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOShopDirect>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOShopDirect>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOShopDirect>;
extern template ::DTO::DTOShopDirect Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOShopDirect>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOShopDirect>(
    const ::DTO::DTOShopDirect&);
