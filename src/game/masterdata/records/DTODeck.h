/*
 * Holds one kind of team with its limit and maps it to a 72-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of team.
struct DTODeck {
    std::int32_t id = 0;
    std::string name{};
    // Nothing in this record enforces the limit; it is plain data for the code that builds teams.
    std::int32_t upperLimit = 0;

    bool operator==(const DTODeck&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTODeck> {
    using R = ::DTO::DTODeck;
    static constexpr std::string_view NAME = "DTO.DTODeck";
    static constexpr std::uint32_t SIZE = 72;
    // 4 bytes of id, 64 of name and 4 of upperLimit make 72.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        Int32Field("upperLimit", 68, &R::upperLimit),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTODeck>(), "DTODeck: 72 bytes of fields back to back");
