/*
 * Names the asset table as a type keyed by int32 and tells including units not to compile its
 * template code themselves.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOAsset.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOAssetContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOAsset> {
public:
    DTOAssetContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOAssetContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOAsset>;
// Each declaration needs its counterpart in the .cpp file; without it, units that use the members
// can fail to link.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOAsset>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOAsset, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOAsset>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOAsset>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOAsset>;
// Function templates are not covered by the class lines, so both conversion directions are
// declared separately.
extern template ::DTO::DTOAsset Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOAsset>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOAsset>(
    const ::DTO::DTOAsset&);
