/*
 * Represents a music row as an id and two names, together with the layout of its 68-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One piece of background music.
struct DTOBgm {
    std::int32_t id = 0;
    std::string cueSheetName{};
    std::string cueName{};

    // Compares member by member, texts by content, so two rows are equal only when the id and both
    // names match.
    bool operator==(const DTOBgm&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBgm> {
    using R = ::DTO::DTOBgm;
    static constexpr std::string_view NAME = "DTO.DTOBgm";
    static constexpr std::uint32_t SIZE = 68;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("cueSheetName", 4, 32, &R::cueSheetName),
        TextField("cueName", 36, 32, &R::cueName),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBgm>(), "DTOBgm: 68 bytes of fields back to back");
