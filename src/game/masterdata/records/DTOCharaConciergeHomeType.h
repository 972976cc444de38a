/*
 * Describes one set of home-screen lines as a 200-byte record. A DTOCharaConciergeHome row names
 * its set by id in its own type member, and the set's type and period then decide when those lines
 * show.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One set of home-screen lines, the regular set or a set for a period.
struct DTOCharaConciergeHomeType {
    std::int32_t id = 0;
    // 1 marks a regular set, whose period is not read; other values are treated as period sets.
    std::int32_t type = 0;
    // Stays text here and is parsed at each choice; a set with an unreadable start or end is
    // passed over.
    std::string startAt{};
    std::string endAt{};
    std::string description{};

    bool operator==(const DTOCharaConciergeHomeType&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaConciergeHomeType> {
    using R = ::DTO::DTOCharaConciergeHomeType;
    static constexpr std::string_view NAME = "DTO.DTOCharaConciergeHomeType";
    static constexpr std::uint32_t SIZE = 200;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("type", 4, &R::type),
        TextField("startAt", 8, 32, &R::startAt),
        TextField("endAt", 40, 32, &R::endAt),
        TextField("description", 72, 128, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaConciergeHomeType>(),
              "DTOCharaConciergeHomeType: 200 bytes of fields back to back");
