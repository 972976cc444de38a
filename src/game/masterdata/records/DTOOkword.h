/*
 * Keeps one allowed word in memory and maps it, with its id, onto a fixed record of 68 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One allowed word (an OK word, by the table's name).
struct DTOOkword {
    std::int32_t id = 0;
    std::string word{};

    bool operator==(const DTOOkword&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOOkword> {
    using R = ::DTO::DTOOkword;
    static constexpr std::string_view NAME = "DTO.DTOOkword";
    // 4 bytes of id and 64 of word, a quarter of the width that DTONgword gives its word.
    static constexpr std::uint32_t SIZE = 68;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("word", 4, 64, &R::word),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOOkword>(), "DTOOkword: 68 bytes of fields back to back");
