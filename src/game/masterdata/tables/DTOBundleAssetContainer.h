/*
 * Names the int32-keyed DTOBundleAsset table and holds back implicit instantiation of its
 * templates in the files that include it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBundleAsset.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBundleAssetContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBundleAsset> {
public:
    // Base constructors that take arguments are not inherited, so a new table starts from the
    // base's default state.
    DTOBundleAssetContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBundleAssetContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBundleAsset>;
// Each extern line relies on a matching definition in the .cpp; drop only the definition and calls
// that are not inlined fail to link.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBundleAsset>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBundleAsset, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBundleAsset>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBundleAsset>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBundleAsset>;
extern template ::DTO::DTOBundleAsset Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBundleAsset>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBundleAsset>(
    const ::DTO::DTOBundleAsset&);
