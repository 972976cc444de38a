#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One player level.
struct DTOLevel {
    std::int32_t id = 0;
    std::int32_t totalExperience = 0;
    std::int32_t maxAction = 0;
    std::int32_t maxBattle = 0;
    std::int32_t maxStory = 0;

    // The level row reached with this experience: the last row, in file order, whose threshold is
    // reached; the all-zero row when the experience is below every threshold.
    static const DTOLevel& ForExperience(const std::vector<DTOLevel>& rows, std::int32_t experience);
    // The threshold of the level after `level`: the row of level + 1, or at the top level twice the
    // level's own threshold minus the one before it. A missing row counts as 0, so a table of one
    // row still answers; the result is kept within the int32 range.
    static std::int32_t NextLevelExperience(const std::vector<DTOLevel>& rows, std::int32_t level);

    bool operator==(const DTOLevel&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOLevel> {
    using R = ::DTO::DTOLevel;
    static constexpr std::string_view NAME = "DTO.DTOLevel";
    static constexpr std::uint32_t SIZE = 20;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("totalExperience", 4, &R::totalExperience),
        Int32Field("maxAction", 8, &R::maxAction),
        Int32Field("maxBattle", 12, &R::maxBattle),
        Int32Field("maxStory", 16, &R::maxStory),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOLevel>(), "DTOLevel: 20 bytes of fields back to back");
