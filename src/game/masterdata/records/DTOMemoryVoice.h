/*
 * Keeps one character voice in memory, with the cue names of its sound, and maps it onto a fixed
 * record of 420 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One voice of a character.
struct DTOMemoryVoice {
    std::int32_t id = 0;
    std::string title{};
    std::string startAt{};
    std::string conditionText{};
    std::string cueSheetName{};
    std::string cueName{};

    bool operator==(const DTOMemoryVoice&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOMemoryVoice> {
    using R = ::DTO::DTOMemoryVoice;
    static constexpr std::string_view NAME = "DTO.DTOMemoryVoice";
    // The members match those of DTOMemoryMovieChara, but the title takes 256 bytes instead of 64.
    // Every later offset is therefore 192 higher, and the total is 228 + 192 = 420.
    static constexpr std::uint32_t SIZE = 420;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 256, &R::title),
        TextField("startAt", 260, 32, &R::startAt),
        TextField("conditionText", 292, 64, &R::conditionText),
        TextField("cueSheetName", 356, 32, &R::cueSheetName),
        TextField("cueName", 388, 32, &R::cueName),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOMemoryVoice>(),
              "DTOMemoryVoice: 420 bytes of fields back to back");
