/*
 * Keeps one disallowed word with its type in memory and maps both, with the id, onto a fixed
 * record of 276 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One disallowed word (an NG word, by the table's name).
struct DTONgword {
    std::int32_t id = 0;
    std::string type{};
    std::string word{};

    bool operator==(const DTONgword&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTONgword> {
    using R = ::DTO::DTONgword;
    static constexpr std::string_view NAME = "DTO.DTONgword";
    // The id takes 4 bytes, the type 16 and the word 256, which gives 276.
    static constexpr std::uint32_t SIZE = 276;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 16, &R::type),
        TextField("word", 20, 256, &R::word),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTONgword>(), "DTONgword: 276 bytes of fields back to back");
