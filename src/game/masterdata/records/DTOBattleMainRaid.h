/*
 * Gives a raid level six integers and a matching 24-byte layout; as each column is 4 bytes wide,
 * its offset is its position times 4.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One raid level of a main rehearsal stage.
struct DTOBattleMainRaid {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t charaId = 0;
    std::int32_t hp = 0;
    std::int32_t trainingPoint = 0;
    std::int32_t charaExperience = 0;

    bool operator==(const DTOBattleMainRaid&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleMainRaid> {
    using R = ::DTO::DTOBattleMainRaid;
    static constexpr std::string_view NAME = "DTO.DTOBattleMainRaid";
    static constexpr std::uint32_t SIZE = 24;
    // For example, hp is at position 3 counted from 0, so its offset is 3 * 4 = 12. A column
    // inserted in the middle moves the offset of each later one and adds 4 to SIZE.
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("level", 4, &R::level),
        Int32Field("charaId", 8, &R::charaId),
        Int32Field("hp", 12, &R::hp),
        Int32Field("trainingPoint", 16, &R::trainingPoint),
        Int32Field("charaExperience", 20, &R::charaExperience),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleMainRaid>(),
              "DTOBattleMainRaid: 24 bytes of fields back to back");
