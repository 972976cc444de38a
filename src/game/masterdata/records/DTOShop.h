/*
 * Ties an id and two texts to their places in a 196-byte record, with the struct for the values
 * and the table for the offsets.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One shop.
struct DTOShop {
    std::int32_t id = 0;
    std::string type{};
    std::string name{};

    bool operator==(const DTOShop&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOShop> {
    using R = ::DTO::DTOShop;
    static constexpr std::string_view NAME = "DTO.DTOShop";
    static constexpr std::uint32_t SIZE = 196;
    // The texts have different widths: type takes 64 bytes from 4 to 68, and name takes 128 bytes
    // from 68 to 196.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        TextField("name", 68, 128, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOShop>(), "DTOShop: 196 bytes of fields back to back");
