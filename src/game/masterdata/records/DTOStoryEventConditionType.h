/*
 * Defines an id with a name, and the 68-byte record that stores them, checked for packing when
 * compiled.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of unlock condition of an event episode.
struct DTOStoryEventConditionType {
    std::int32_t id = 0;
    std::string name{};

    bool operator==(const DTOStoryEventConditionType&) const = default;
};

}  // namespace DTO

// Specialized outside namespace DTO, because the primary template belongs to Zelvin::DTO and
// cannot be specialized from inside an unrelated namespace.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOStoryEventConditionType> {
    using R = ::DTO::DTOStoryEventConditionType;
    static constexpr std::string_view NAME = "DTO.DTOStoryEventConditionType";
    static constexpr std::uint32_t SIZE = 68;
    // Four bytes of id plus 64 bytes of name make 68.
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOStoryEventConditionType>(),
              "DTOStoryEventConditionType: 68 bytes of fields back to back");
