#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of event item, the assets of type 13 (event item).
struct DTOEventItem {
    std::int32_t id = 0;
    std::string type{};
    std::string name{};
    std::int32_t eventId = 0;
    std::int32_t upperLimit = 0;
    std::int32_t attribute = 0;
    std::int32_t rarity = 0;
    std::int32_t effect = 0;
    std::string description{};

    bool operator==(const DTOEventItem&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOEventItem> {
    using R = ::DTO::DTOEventItem;
    static constexpr std::string_view NAME = "DTO.DTOEventItem";
    static constexpr std::uint32_t SIZE = 664;
    static constexpr std::array<FieldInfo<R>, 9> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        TextField("name", 68, 64, &R::name),
        Int32Field("eventId", 132, &R::eventId),
        Int32Field("upperLimit", 136, &R::upperLimit),
        Int32Field("attribute", 140, &R::attribute),
        Int32Field("rarity", 144, &R::rarity),
        Int32Field("effect", 148, &R::effect),
        TextField("description", 152, 512, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOEventItem>(),
              "DTOEventItem: 664 bytes of fields back to back");
