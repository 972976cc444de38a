/*
 * Defines a record of four integers, with a compile-time layout that places them in a 16-byte row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// An event mission reward.
struct DTOQuestEventRewardMission {
    std::int32_t id = 0;
    std::int32_t assetId = 0;
    std::int32_t referenceId = 0;
    std::int32_t assetNumber = 0;

    bool operator==(const DTOQuestEventRewardMission&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestEventRewardMission> {
    using R = ::DTO::DTOQuestEventRewardMission;
    static constexpr std::string_view NAME = "DTO.DTOQuestEventRewardMission";
    static constexpr std::uint32_t SIZE = 16;
    // With 4-byte columns, entry k counted from 0 sits at 4 * k, so assetNumber is at 12. All four
    // members share one type, so a name paired with the wrong member would still have matching
    // types.
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("assetId", 4, &R::assetId),
        Int32Field("referenceId", 8, &R::referenceId),
        Int32Field("assetNumber", 12, &R::assetNumber),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestEventRewardMission>(),
              "DTOQuestEventRewardMission: 16 bytes of fields back to back");
