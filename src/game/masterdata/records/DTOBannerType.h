/*
 * Defines the banner type row and the table that ties its two columns to byte positions and
 * members.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One banner type.
struct DTOBannerType {
    std::int32_t id = 0;
    std::string name{};

    bool operator==(const DTOBannerType&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBannerType> {
    using R = ::DTO::DTOBannerType;
    static constexpr std::string_view NAME = "DTO.DTOBannerType";
    static constexpr std::uint32_t SIZE = 36;
    // The text field is 32 bytes wide, so a binary record holds at most 31 bytes of name; 4 + 32
    // makes SIZE.
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 32, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBannerType>(),
              "DTOBannerType: 36 bytes of fields back to back");
