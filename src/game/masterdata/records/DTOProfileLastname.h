/*
 * Defines a record of an id and one text, with a compile-time layout that places both in a 68-byte
 * row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One family name.
struct DTOProfileLastname {
    std::int32_t id = 0;
    std::string lastName{};

    bool operator==(const DTOProfileLastname&) const = default;
};

}  // namespace DTO

// The leading :: matters: inside this specialization a bare DTO would name Zelvin::DTO, not the
// global namespace that holds the record.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOProfileLastname> {
    using R = ::DTO::DTOProfileLastname;
    static constexpr std::string_view NAME = "DTO.DTOProfileLastname";
    static constexpr std::uint32_t SIZE = 68;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("lastName", 4, 64, &R::lastName),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOProfileLastname>(),
              "DTOProfileLastname: 68 bytes of fields back to back");
