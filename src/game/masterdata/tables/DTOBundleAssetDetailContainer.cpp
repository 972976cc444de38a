/*
 * Holds the explicit instantiation definitions that back the DTOBundleAssetDetail table's extern
 * declarations.
 */
#include "masterdata/tables/DTOBundleAssetDetailContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBundleAssetDetail>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBundleAssetDetail>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBundleAssetDetail, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBundleAssetDetail>>;
// Instantiating a class covers its own members, not those of its base classes or of other
// templates it uses, which is why the related templates have lines of their own.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBundleAssetDetail>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBundleAssetDetail>;
template ::DTO::DTOBundleAssetDetail Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBundleAssetDetail>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBundleAssetDetail>(
    const ::DTO::DTOBundleAssetDetail&);
