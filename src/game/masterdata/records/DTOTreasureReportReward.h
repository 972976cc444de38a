/*
 * Ties a row of five integers to a 20-byte layout through member pointers, so generic code can
 * reach each value by its column.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One reward for a submitted patrol report.
struct DTOTreasureReportReward {
    std::int32_t id = 0;
    std::int32_t rate = 0;
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;

    bool operator==(const DTOTreasureReportReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTreasureReportReward> {
    using R = ::DTO::DTOTreasureReportReward;
    static constexpr std::string_view NAME = "DTO.DTOTreasureReportReward";
    static constexpr std::uint32_t SIZE = 20;
    // The members are all int32, so two swapped member pointers would still compile and leave the
    // bytes packed. Name, offset and member have to be matched by eye when a column moves.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("rate", 4, &R::rate),
        Int32Field("assetId1", 8, &R::assetId1),
        Int32Field("referenceId1", 12, &R::referenceId1),
        Int32Field("assetNumber1", 16, &R::assetNumber1),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTreasureReportReward>(),
              "DTOTreasureReportReward: 20 bytes of fields back to back");
