/*
 * Defines a record of an id and one text, plus a compile-time table tying each member to its place
 * in a 68-byte row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One given name.
struct DTOProfileFirstname {
    std::int32_t id = 0;
    std::string firstName{};

    bool operator==(const DTOProfileFirstname&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOProfileFirstname> {
    using R = ::DTO::DTOProfileFirstname;
    static constexpr std::string_view NAME = "DTO.DTOProfileFirstname";
    static constexpr std::uint32_t SIZE = 68;
    // The id fills bytes 0 to 3 and the text bytes 4 to 67, so the row ends at 4 + 64 = 68, the
    // value of SIZE.
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("firstName", 4, 64, &R::firstName),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOProfileFirstname>(),
              "DTOProfileFirstname: 68 bytes of fields back to back");
