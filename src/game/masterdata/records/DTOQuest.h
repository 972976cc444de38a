/*
 * Defines a record of an id and two texts, with a compile-time layout that places them in a
 * 132-byte row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One quest entry.
struct DTOQuest {
    std::int32_t id = 0;
    std::string type{};
    std::string name{};

    bool operator==(const DTOQuest&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuest> {
    using R = ::DTO::DTOQuest;
    static constexpr std::string_view NAME = "DTO.DTOQuest";
    static constexpr std::uint32_t SIZE = 132;
    // Each offset is the previous offset plus the previous width: 0 + 4 = 4, 4 + 64 = 68, and 68 +
    // 64 = 132 closes the row.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        TextField("name", 68, 64, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuest>(), "DTOQuest: 132 bytes of fields back to back");
