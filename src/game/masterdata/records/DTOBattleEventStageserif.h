/*
 * Pairs a character's start voice row with the table that places its three columns in a 40-byte
 * record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The start voice of one character in event rehearsals.
struct DTOBattleEventStageserif {
    std::int32_t id = 0;
    std::int32_t charaId = 0;
    std::string startVoice{};

    bool operator==(const DTOBattleEventStageserif&) const = default;
};

}  // namespace DTO

// Inside this specialization a plain DTO would name Zelvin::DTO, so the row type needs its leading
// colons to reach the global namespace.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleEventStageserif> {
    using R = ::DTO::DTOBattleEventStageserif;
    static constexpr std::string_view NAME = "DTO.DTOBattleEventStageserif";
    static constexpr std::uint32_t SIZE = 40;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("charaId", 4, &R::charaId),
        TextField("startVoice", 8, 32, &R::startVoice),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleEventStageserif>(),
              "DTOBattleEventStageserif: 40 bytes of fields back to back");
