#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One love level of a character.
struct DTOCharaLevel {
    std::int32_t id = 0;
    std::int32_t totalExperience = 0;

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
