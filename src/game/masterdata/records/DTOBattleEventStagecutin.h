/*
 * Holds one cut-in row in memory and describes its 172-byte stored form as compile-time data, so
 * that code written against RecordLayout can match bytes to members.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The cut-in of one character in an event rehearsal stage.
struct DTOBattleEventStagecutin {
    std::int32_t id = 0;
    std::int32_t stageId = 0;
    std::int32_t charaId = 0;
    std::string cutinSerif{};
    std::string cutinVoice{};

    bool operator==(const DTOBattleEventStagecutin&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleEventStagecutin> {
    using R = ::DTO::DTOBattleEventStagecutin;
    static constexpr std::string_view NAME = "DTO.DTOBattleEventStagecutin";
    static constexpr std::uint32_t SIZE = 172;
    // Text entries carry a width after the offset. The offsets are running sums: cutinVoice starts
    // at 12 + 128 = 140 and ends at 140 + 32 = 172, which is SIZE.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("stageId", 4, &R::stageId),
        Int32Field("charaId", 8, &R::charaId),
        TextField("cutinSerif", 12, 128, &R::cutinSerif),
        TextField("cutinVoice", 140, 32, &R::cutinVoice),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleEventStagecutin>(),
              "DTOBattleEventStagecutin: 172 bytes of fields back to back");
