/*
 * Defines the attribute row and the table that ties its two columns to byte positions and members.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One attribute of cards and characters.
struct DTOAttribute {
    std::int32_t id = 0;
    std::string name{};

    bool operator==(const DTOAttribute&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOAttribute> {
    using R = ::DTO::DTOAttribute;
    static constexpr std::string_view NAME = "DTO.DTOAttribute";
    static constexpr std::uint32_t SIZE = 68;
    // The text starts after the 4-byte id and holds at most 63 bytes in a binary record; 4 + 64
    // makes SIZE.
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOAttribute>(),
              "DTOAttribute: 68 bytes of fields back to back");
