/*
 * Holds one currency with its limit and texts and maps it to a 648-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One currency.
struct DTOCurrency {
    std::int32_t id = 0;
    // A text, unlike the numeric type of DTOCharaConciergeHomeType.
    std::string type{};
    std::string name{};
    // Only stored here; code that adds to a balance has to apply it.
    std::int32_t upperLimit = 0;
    std::string description{};

    bool operator==(const DTOCurrency&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCurrency> {
    using R = ::DTO::DTOCurrency;
    static constexpr std::string_view NAME = "DTO.DTOCurrency";
    static constexpr std::uint32_t SIZE = 648;
    // upperLimit sits between two texts: name ends at 68 + 64 = 132, and description runs from 136
    // to 648.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        TextField("name", 68, 64, &R::name),
        Int32Field("upperLimit", 132, &R::upperLimit),
        TextField("description", 136, 512, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCurrency>(),
              "DTOCurrency: 648 bytes of fields back to back");
