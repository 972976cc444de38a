/*
 * Pairs a plain value struct with a compile-time table that gives the byte offset of its members
 * in a 20-byte binary record. The closing assertion ties the table to the declared size, so a
 * layout that no longer packs stops the build.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One jewel reward entry of the main quests.
struct DTOQuestMainRewardJewel {
    std::int32_t id = 0;
    std::int32_t cardRarity = 0;
    std::int32_t jewelRarity = 0;
    std::int32_t number = 0;
    float rate = 0.0f;

    // Compares member by member; a row whose rate is NaN is therefore unequal even to itself.
    bool operator==(const DTOQuestMainRewardJewel&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestMainRewardJewel> {
    using R = ::DTO::DTOQuestMainRewardJewel;
    static constexpr std::string_view NAME = "DTO.DTOQuestMainRewardJewel";
    static constexpr std::uint32_t SIZE = 20;
    // Five four-byte columns: rate starts at 16 and ends at 16 + 4 = 20, which is SIZE.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("cardRarity", 4, &R::cardRarity),
        Int32Field("jewelRarity", 8, &R::jewelRarity),
        Int32Field("number", 12, &R::number),
        Float32Field("rate", 16, &R::rate),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestMainRewardJewel>(),
              "DTOQuestMainRewardJewel: 20 bytes of fields back to back");
