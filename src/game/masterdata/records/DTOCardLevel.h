#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One card level.
struct DTOCardLevel {
    std::int32_t id = 0;
    std::int32_t totalExperience = 0;

    // A card's level: the id of the last row, in file order, whose totalExperience the experience
    // reaches; 1 when no row is reached (experience 0 is always level 1).
    static std::int32_t LevelFor(const std::vector<DTOCardLevel>& rows, std::int32_t experience);
    // The experience shown for the next level: the totalExperience of the row of level + 1, 0 when
    // the table has no such row.
    static std::int32_t NextLevelExperience(const std::vector<DTOCardLevel>& rows, std::int32_t level);

    bool operator==(const DTOCardLevel&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardLevel> {
    using R = ::DTO::DTOCardLevel;
    static constexpr std::string_view NAME = "DTO.DTOCardLevel";
    static constexpr std::uint32_t SIZE = 8;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("totalExperience", 4, &R::totalExperience),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardLevel>(),
              "DTOCardLevel: 8 bytes of fields back to back");
