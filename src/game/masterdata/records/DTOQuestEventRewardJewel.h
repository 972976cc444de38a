/*
 * Defines a record of five integers and one float, with a compile-time layout that places them in
 * a 24-byte row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One jewel reward entry of the event quests.
struct DTOQuestEventRewardJewel {
    std::int32_t id = 0;
    std::int32_t bundleId = 0;
    std::int32_t cardRarity = 0;
    std::int32_t jewelRarity = 0;
    std::int32_t number = 0;
    float rate = 0.0f;

    // Compares member by member, rate included and without tolerance, so a record whose rate is
    // NaN is not even equal to itself.
    bool operator==(const DTOQuestEventRewardJewel&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestEventRewardJewel> {
    using R = ::DTO::DTOQuestEventRewardJewel;
    static constexpr std::string_view NAME = "DTO.DTOQuestEventRewardJewel";
    static constexpr std::uint32_t SIZE = 24;
    // Six columns of 4 bytes make 24. The last one needs Float32Field because rate is the only
    // member that is not an integer.
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("bundleId", 4, &R::bundleId),
        Int32Field("cardRarity", 8, &R::cardRarity),
        Int32Field("jewelRarity", 12, &R::jewelRarity),
        Int32Field("number", 16, &R::number),
        Float32Field("rate", 20, &R::rate),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestEventRewardJewel>(),
              "DTOQuestEventRewardJewel: 24 bytes of fields back to back");
