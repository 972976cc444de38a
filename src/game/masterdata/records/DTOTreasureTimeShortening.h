#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One band of remaining patrol time with the price of finishing the patrol at once.
struct DTOTreasureTimeShortening {
    std::int32_t id = 0;
    std::int32_t minTime = 0;
    std::int32_t maxTime = 0;
    std::int32_t price = 0;

    // The diamonds that finish a patrol with `remainingSeconds` left: the first row, in file order,
    // with minTime <= remaining <= maxTime, the remaining time rounded up to whole seconds; 0 when
    // no row matches.
    static std::int32_t PriceFor(const std::vector<DTOTreasureTimeShortening>& rows, double remainingSeconds);

    bool operator==(const DTOTreasureTimeShortening&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTreasureTimeShortening> {
    using R = ::DTO::DTOTreasureTimeShortening;
    static constexpr std::string_view NAME = "DTO.DTOTreasureTimeShortening";
    static constexpr std::uint32_t SIZE = 16;
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("minTime", 4, &R::minTime),
        Int32Field("maxTime", 8, &R::maxTime),
        Int32Field("price", 12, &R::price),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTreasureTimeShortening>(),
              "DTOTreasureTimeShortening: 16 bytes of fields back to back");
