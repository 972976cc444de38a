/*
 * Pairs an id with a name and maps the two to a 68-byte stored form, checked for packing while
 * compiling.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One card series.
struct DTOCardSeries {
    std::int32_t id = 0;
    std::string name{};

    bool operator==(const DTOCardSeries&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardSeries> {
    using R = ::DTO::DTOCardSeries;
    static constexpr std::string_view NAME = "DTO.DTOCardSeries";
    static constexpr std::uint32_t SIZE = 68;
    // Four bytes of id and a 64-byte text slot make up the 68 of SIZE.
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardSeries>(),
              "DTOCardSeries: 68 bytes of fields back to back");
