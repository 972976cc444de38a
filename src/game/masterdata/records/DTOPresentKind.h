/*
 * Keeps one kind of present-box entry in memory and maps it onto a fixed record of 76 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of present-box entry.
struct DTOPresentKind {
    std::int32_t id = 0;
    std::string name{};
    // A flag kept as int32, since the layout binds it as a four-byte integer at offset 68.
    std::int32_t isExpired = 0;
    std::int32_t priority = 0;

    bool operator==(const DTOPresentKind&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOPresentKind> {
    using R = ::DTO::DTOPresentKind;
    static constexpr std::string_view NAME = "DTO.DTOPresentKind";
    // The name ends at 4 + 64 = 68, and two integers bring the total to 76.
    static constexpr std::uint32_t SIZE = 76;
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        Int32Field("isExpired", 68, &R::isExpired),
        Int32Field("priority", 72, &R::priority),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOPresentKind>(),
              "DTOPresentKind: 76 bytes of fields back to back");
