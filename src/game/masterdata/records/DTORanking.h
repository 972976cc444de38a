/*
 * Puts an id and a name into a small value type and states where both lie in a 68-byte binary
 * record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One ranking kind.
struct DTORanking {
    std::int32_t id = 0;
    std::string name{};

    bool operator==(const DTORanking&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTORanking> {
    using R = ::DTO::DTORanking;
    static constexpr std::string_view NAME = "DTO.DTORanking";
    static constexpr std::uint32_t SIZE = 68;
    // The name starts right after the four-byte id, and its 64 bytes end at 4 + 64 = 68, the value
    // of SIZE.
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTORanking>(),
              "DTORanking: 68 bytes of fields back to back");
