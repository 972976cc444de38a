/*
 * Defines the int32-keyed table type for DTOBundleAssetDetail and declares that its template code
 * is compiled elsewhere.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBundleAssetDetail.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Deriving needs the complete base class, so the base's class definition is instantiated here
// already; the extern lines below only hold back the code of its members.
class DTOBundleAssetDetailContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBundleAssetDetail> {
public:
    DTOBundleAssetDetailContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBundleAssetDetailContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBundleAssetDetail>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBundleAssetDetail>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBundleAssetDetail, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBundleAssetDetail>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBundleAssetDetail>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBundleAssetDetail>;
// The leading :: picks the global DTO namespace, where the record lives, and not Zelvin::DTO.
extern template ::DTO::DTOBundleAssetDetail
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBundleAssetDetail>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBundleAssetDetail>(
    const ::DTO::DTOBundleAssetDetail&);
