/*
 * Defines a row of six integers and the 24-byte layout that links each column name and offset to a
 * member.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One patrol reward of a reward group.
struct DTOTreasureReward {
    std::int32_t id = 0;
    std::int32_t bundleId = 0;
    std::int32_t rate = 0;
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;

    bool operator==(const DTOTreasureReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTreasureReward> {
    using R = ::DTO::DTOTreasureReward;
    static constexpr std::string_view NAME = "DTO.DTOTreasureReward";
    static constexpr std::uint32_t SIZE = 24;
    // bundleId at offset 4 pushes the later columns four bytes further than in
    // DTOTreasureReportReward: rate is at 8 here and at 4 there, so the bytes of one type cannot
    // be read as the other.
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("bundleId", 4, &R::bundleId),
        Int32Field("rate", 8, &R::rate),
        Int32Field("assetId1", 12, &R::assetId1),
        Int32Field("referenceId1", 16, &R::referenceId1),
        Int32Field("assetNumber1", 20, &R::assetNumber1),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTreasureReward>(),
              "DTOTreasureReward: 24 bytes of fields back to back");
