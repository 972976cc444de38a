/*
 * Holds a ticket's texts, rarity and day limit, and describes the 396-byte record in which
 * integers and texts alternate.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of ticket (the tickets that pay for gacha draws).
struct DTOTicket {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t rarity = 0;
    std::string description{};
    std::int32_t limitDays = 0;

    bool operator==(const DTOTicket&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTicket> {
    using R = ::DTO::DTOTicket;
    static constexpr std::string_view NAME = "DTO.DTOTicket";
    static constexpr std::uint32_t SIZE = 396;
    // The alternation fixes the offsets: name ends at 132, rarity at 136, description at 136 + 256
    // = 392, and limitDays closes the record at 396.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 128, &R::name),
        Int32Field("rarity", 132, &R::rarity),
        TextField("description", 136, 256, &R::description),
        Int32Field("limitDays", 392, &R::limitDays),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTicket>(), "DTOTicket: 396 bytes of fields back to back");
