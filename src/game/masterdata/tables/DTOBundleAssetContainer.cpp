/*
 * Compiles the container, parser and byte conversion templates for DTOBundleAsset in one place, so
 * files that include the header need not.
 */
#include "masterdata/tables/DTOBundleAssetContainer.h"

// An explicit class instantiation emits the template's non-template members even if nobody calls
// them, so DTOBundleAsset must compile with them all.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBundleAsset>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBundleAsset>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBundleAsset, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBundleAsset>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBundleAsset>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBundleAsset>;
template ::DTO::DTOBundleAsset Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBundleAsset>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBundleAsset>(
    const ::DTO::DTOBundleAsset&);
