#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The share of one card rarity in the draws from one bundle.
struct DTOGachaOddsRarity {
    std::int32_t id = 0;
    std::int32_t rarity = 0;
    float rate = 0.0f;

    bool operator==(const DTOGachaOddsRarity&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOGachaOddsRarity> {
    using R = ::DTO::DTOGachaOddsRarity;
    static constexpr std::string_view NAME = "DTO.DTOGachaOddsRarity";
    static constexpr std::uint32_t SIZE = 12;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("rarity", 4, &R::rarity),
        Float32Field("rate", 8, &R::rate),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOGachaOddsRarity>(),
              "DTOGachaOddsRarity: 12 bytes of fields back to back");
