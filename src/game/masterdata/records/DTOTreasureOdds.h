/*
 * Pairs a plain row of five integers with the compile-time table that maps each of them to its
 * place in a 20-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One row of a patrol outcome table.
struct DTOTreasureOdds {
    std::int32_t id = 0;
    std::int32_t rate = 0;
    std::int32_t rarityId = 0;
    std::int32_t rewardBundleId = 0;
    std::int32_t comicBundleId = 0;

    bool operator==(const DTOTreasureOdds&) const = default;
};

}  // namespace DTO

// The specialisation stands outside namespace DTO because it must be declared in a scope that
// encloses Zelvin::DTO. The leading :: keeps the row's namespace apart from Zelvin::DTO.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTreasureOdds> {
    using R = ::DTO::DTOTreasureOdds;
    static constexpr std::string_view NAME = "DTO.DTOTreasureOdds";
    static constexpr std::uint32_t SIZE = 20;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("rate", 4, &R::rate),
        Int32Field("rarityId", 8, &R::rarityId),
        Int32Field("rewardBundleId", 12, &R::rewardBundleId),
        Int32Field("comicBundleId", 16, &R::comicBundleId),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTreasureOdds>(),
              "DTOTreasureOdds: 20 bytes of fields back to back");
