/*
 * Defines a container of DTOBannerType records keyed by 32-bit integers, all of its behaviour
 * coming from MasterDataContainer. The extern template lines keep each including source file from
 * generating the same template code again.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBannerType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBannerTypeContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBannerType> {
public:
    DTOBannerTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBannerTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBannerType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBannerType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBannerType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBannerType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBannerType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBannerType>;
// The conversion functions are templates in their own right, so the class instantiations above
// don't cover them and each gets its own line.
extern template ::DTO::DTOBannerType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBannerType>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBannerType>(
    const ::DTO::DTOBannerType&);
