/*
 * Defines a row of three integers and three texts, with the layout that places them in a 364-byte
 * record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One trophy, a title that a player earns and can show on the profile.
struct DTOTrophy {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t rarity = 0;
    std::string name{};
    std::string condition{};
    // Plain text, neither parsed nor checked here; an empty string is the default.
    std::string startAt{};

    bool operator==(const DTOTrophy&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTrophy> {
    using R = ::DTO::DTOTrophy;
    static constexpr std::string_view NAME = "DTO.DTOTrophy";
    static constexpr std::uint32_t SIZE = 364;
    // The integers fill the first 12 bytes, then the texts follow at 12, 12 + 64 = 76 and 76 + 256
    // = 332, and the last one ends at 332 + 32 = 364.
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("type", 4, &R::type),
        Int32Field("rarity", 8, &R::rarity),
        TextField("name", 12, 64, &R::name),
        TextField("condition", 76, 256, &R::condition),
        TextField("startAt", 332, 32, &R::startAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTrophy>(), "DTOTrophy: 364 bytes of fields back to back");
