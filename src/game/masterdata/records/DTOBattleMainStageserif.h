/*
 * Carries three texts for one character and lays them out after two integers in a 168-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The lines of one character on the rehearsal detail screen.
struct DTOBattleMainStageserif {
    std::int32_t id = 0;
    std::int32_t charaId = 0;
    std::string willClearSerif{};
    std::string willFailSerif{};
    std::string startVoice{};

    bool operator==(const DTOBattleMainStageserif&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleMainStageserif> {
    using R = ::DTO::DTOBattleMainStageserif;
    static constexpr std::string_view NAME = "DTO.DTOBattleMainStageserif";
    static constexpr std::uint32_t SIZE = 168;
    // The serif columns take 64 bytes each and the voice 32, so startVoice begins at 8 + 64 + 64 =
    // 136 and ends at 168.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("charaId", 4, &R::charaId),
        TextField("willClearSerif", 8, 64, &R::willClearSerif),
        TextField("willFailSerif", 72, 64, &R::willFailSerif),
        TextField("startVoice", 136, 32, &R::startVoice),
    }};
};

// SIZE counts stored bytes and is unrelated to sizeof the struct, whose texts are std::string
// objects.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleMainStageserif>(),
              "DTOBattleMainStageserif: 168 bytes of fields back to back");
