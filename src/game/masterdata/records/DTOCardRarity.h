/*
 * Holds a record of three integers and a name, and maps it to a 76-byte stored form whose packing
 * is checked while compiling.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One card rarity.
struct DTOCardRarity {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t maxLevel = 0;
    std::int32_t battleRarityPoint = 0;

    bool operator==(const DTOCardRarity&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardRarity> {
    using R = ::DTO::DTOCardRarity;
    static constexpr std::string_view NAME = "DTO.DTOCardRarity";
    static constexpr std::uint32_t SIZE = 76;
    // The name has a fixed slot of 64 bytes, so maxLevel starts at 4 + 64 = 68; widening the slot
    // moves both later offsets and SIZE.
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        Int32Field("maxLevel", 68, &R::maxLevel),
        Int32Field("battleRarityPoint", 72, &R::battleRarityPoint),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardRarity>(),
              "DTOCardRarity: 76 bytes of fields back to back");
