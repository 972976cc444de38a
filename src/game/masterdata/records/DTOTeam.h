/*
 * Provides a value type for an id and a name, together with the 68-byte layout they are stored in.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One group of characters.
struct DTOTeam {
    std::int32_t id = 0;
    std::string name{};

    bool operator==(const DTOTeam&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTeam> {
    using R = ::DTO::DTOTeam;
    static constexpr std::string_view NAME = "DTO.DTOTeam";
    static constexpr std::uint32_t SIZE = 68;
    // The array length is the column count, so another entry also needs a larger count and a
    // larger SIZE.
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTeam>(), "DTOTeam: 68 bytes of fields back to back");
