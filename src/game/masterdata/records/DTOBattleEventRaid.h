/*
 * Defines a row of eight 32-bit numbers and the layout that the parsers use to fill it. Members
 * start at 0, so a column missing from a comma-separated header leaves its member at 0.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One raid level of an event rehearsal stage.
struct DTOBattleEventRaid {
    std::int32_t id = 0;
    std::int32_t stageId = 0;
    std::int32_t level = 0;
    std::int32_t charaId = 0;
    std::int32_t hp = 0;
    std::int32_t trainingPoint = 0;
    std::int32_t charaExperience = 0;
    std::int32_t eventPoint = 0;

    bool operator==(const DTOBattleEventRaid&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleEventRaid> {
    using R = ::DTO::DTOBattleEventRaid;
    static constexpr std::string_view NAME = "DTO.DTOBattleEventRaid";
    static constexpr std::uint32_t SIZE = 32;
    // With 4 bytes per column, the offset is 4 times the position in this list: eventPoint, at
    // position 7, starts at 28 and ends at 32, which is SIZE. Inserting a column shifts the
    // offsets after it.
    static constexpr std::array<FieldInfo<R>, 8> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("stageId", 4, &R::stageId),
        Int32Field("level", 8, &R::level),
        Int32Field("charaId", 12, &R::charaId),
        Int32Field("hp", 16, &R::hp),
        Int32Field("trainingPoint", 20, &R::trainingPoint),
        Int32Field("charaExperience", 24, &R::charaExperience),
        Int32Field("eventPoint", 28, &R::eventPoint),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleEventRaid>(),
              "DTOBattleEventRaid: 32 bytes of fields back to back");
