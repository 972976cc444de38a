/*
 * Keeps one kind of point in memory, with its limit and recovery time, and maps it onto a fixed
 * record of 652 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of point that a player holds as a number.
struct DTOPoint {
    std::int32_t id = 0;
    std::string type{};
    std::string name{};
    std::int32_t upperLimit = 0;
    std::int32_t recoveryMinutes = 0;
    std::string description{};

    bool operator==(const DTOPoint&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOPoint> {
    using R = ::DTO::DTOPoint;
    static constexpr std::string_view NAME = "DTO.DTOPoint";
    // Shares its first four fields and their offsets with DTOItem but has one integer after
    // upperLimit instead of three, so the description starts at 140 and the record ends at 140 +
    // 512 = 652.
    static constexpr std::uint32_t SIZE = 652;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        TextField("name", 68, 64, &R::name),
        Int32Field("upperLimit", 132, &R::upperLimit),
        Int32Field("recoveryMinutes", 136, &R::recoveryMinutes),
        TextField("description", 140, 512, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOPoint>(), "DTOPoint: 652 bytes of fields back to back");
