/*
 * Couples a row of two integers and a text with the offsets of a 264-byte record, so that the
 * column order is fixed in one table.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One reason why a present was given.
struct DTOReason {
    std::int32_t id = 0;
    std::string message{};
    std::int32_t limitDays = 0;

    bool operator==(const DTOReason&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOReason> {
    using R = ::DTO::DTOReason;
    static constexpr std::string_view NAME = "DTO.DTOReason";
    static constexpr std::uint32_t SIZE = 264;
    // The message spans 4 to 260, so widening it would move limitDays and raise SIZE by the same
    // amount.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("message", 4, 256, &R::message),
        Int32Field("limitDays", 260, &R::limitDays),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOReason>(), "DTOReason: 264 bytes of fields back to back");
