#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One love level of a character.
struct DTOCharaLevel {
    std::int32_t id = 0;
    std::int32_t totalExperience = 0;

    // A character's love level: as a card's level, capped at the character's levelUpperLimit (a
    // limit below 1 caps nothing, so that a missing character row still reads level 1 and up).
    static std::int32_t LevelFor(const std::vector<DTOCharaLevel>& rows, std::int32_t experience,
                                 std::int32_t levelUpperLimit);
    // The totalExperience of the row of level + 1; 0 when there is none.
    static std::int32_t NextLevelExperience(const std::vector<DTOCharaLevel>& rows, std::int32_t level);

    bool operator==(const DTOCharaLevel&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaLevel> {
    using R = ::DTO::DTOCharaLevel;
    static constexpr std::string_view NAME = "DTO.DTOCharaLevel";
    static constexpr std::uint32_t SIZE = 8;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("totalExperience", 4, &R::totalExperience),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaLevel>(),
              "DTOCharaLevel: 8 bytes of fields back to back");
