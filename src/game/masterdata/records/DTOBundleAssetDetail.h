/*
 * Describes a bundled asset by five integers, laid out in declaration order as a 20-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One asset inside an asset bundle.
struct DTOBundleAssetDetail {
    std::int32_t id = 0;
    std::int32_t masterId = 0;
    std::int32_t assetId = 0;
    std::int32_t referenceId = 0;
    std::int32_t assetNumber = 0;

    bool operator==(const DTOBundleAssetDetail&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBundleAssetDetail> {
    using R = ::DTO::DTOBundleAssetDetail;
    static constexpr std::string_view NAME = "DTO.DTOBundleAssetDetail";
    static constexpr std::uint32_t SIZE = 20;
    // The member pointers share one type, so the compiler would accept assetId and referenceId
    // swapped. Name, offset and member have to be matched by hand in each entry.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("masterId", 4, &R::masterId),
        Int32Field("assetId", 8, &R::assetId),
        Int32Field("referenceId", 12, &R::referenceId),
        Int32Field("assetNumber", 16, &R::assetNumber),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBundleAssetDetail>(),
              "DTOBundleAssetDetail: 20 bytes of fields back to back");
