/*
 * Keeps one item in memory and maps its integers and texts onto a fixed record of 660 bytes, with
 * the layout checked at compile time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of item.
struct DTOItem {
    std::int32_t id = 0;
    std::string type{};
    std::string name{};
    std::int32_t upperLimit = 0;
    std::int32_t attribute = 0;
    std::int32_t rarity = 0;
    std::int32_t effect = 0;
    std::string description{};

    bool operator==(const DTOItem&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOItem> {
    using R = ::DTO::DTOItem;
    static constexpr std::string_view NAME = "DTO.DTOItem";
    // The four integers after the name fill bytes 132 to 147, so the description starts at 148 and
    // ends at 148 + 512 = 660. A field put in before it moves its offset and this total alike.
    static constexpr std::uint32_t SIZE = 660;
    static constexpr std::array<FieldInfo<R>, 8> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        TextField("name", 68, 64, &R::name),
        Int32Field("upperLimit", 132, &R::upperLimit),
        Int32Field("attribute", 136, &R::attribute),
        Int32Field("rarity", 140, &R::rarity),
        Int32Field("effect", 144, &R::effect),
        TextField("description", 148, 512, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOItem>(), "DTOItem: 660 bytes of fields back to back");
