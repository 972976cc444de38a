/*
 * Keeps one character movie in memory, with its condition text and sound cue names, and maps it
 * onto a fixed record of 228 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One movie of a character.
struct DTOMemoryMovieChara {
    std::int32_t id = 0;
    std::string title{};
    std::string startAt{};
    std::string conditionText{};
    // The cue sheet and the cue are two separate texts of 32 bytes each, the last two of the
    // record.
    std::string cueSheetName{};
    std::string cueName{};

    bool operator==(const DTOMemoryMovieChara&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOMemoryMovieChara> {
    using R = ::DTO::DTOMemoryMovieChara;
    static constexpr std::string_view NAME = "DTO.DTOMemoryMovieChara";
    // The condition text ends at 100 + 64 = 164, and the two cue names after it add 64 bytes,
    // which gives 228.
    static constexpr std::uint32_t SIZE = 228;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 64, &R::title),
        TextField("startAt", 68, 32, &R::startAt),
        TextField("conditionText", 100, 64, &R::conditionText),
        TextField("cueSheetName", 164, 32, &R::cueSheetName),
        TextField("cueName", 196, 32, &R::cueName),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOMemoryMovieChara>(),
              "DTOMemoryMovieChara: 228 bytes of fields back to back");
