/*
 * Defines a row of two integers and the 8-byte layout that maps them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One nomination entry of the tutorial.
struct DTOTutorialNominate {
    std::int32_t id = 0;
    std::int32_t cardId = 0;

    bool operator==(const DTOTutorialNominate&) const = default;
};

}  // namespace DTO

// Found by the row type alone: generic code asks for RecordLayout of its DATA type, so this must
// be declared before such code is instantiated for the row.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTutorialNominate> {
    using R = ::DTO::DTOTutorialNominate;
    static constexpr std::string_view NAME = "DTO.DTOTutorialNominate";
    static constexpr std::uint32_t SIZE = 8;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("cardId", 4, &R::cardId),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTutorialNominate>(),
              "DTOTutorialNominate: 8 bytes of fields back to back");
