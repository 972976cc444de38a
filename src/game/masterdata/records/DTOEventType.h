#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of event.
struct DTOEventType {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t category = 0;

    bool operator==(const DTOEventType&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOEventType> {
    using R = ::DTO::DTOEventType;
    static constexpr std::string_view NAME = "DTO.DTOEventType";
    static constexpr std::uint32_t SIZE = 72;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        Int32Field("category", 68, &R::category),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOEventType>(),
              "DTOEventType: 72 bytes of fields back to back");
