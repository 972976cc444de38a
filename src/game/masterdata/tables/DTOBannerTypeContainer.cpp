/*
 * Provides the single compiled copy of the banner type table's container, parser and byte
 * conversions.
 */
#include "masterdata/tables/DTOBannerTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBannerType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBannerType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBannerType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBannerType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBannerType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBannerType>;
// Reading and writing a single record are function templates, so they need explicit instantiations
// of their own beside the classes.
template ::DTO::DTOBannerType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBannerType>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBannerType>(
    const ::DTO::DTOBannerType&);
