#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of event bonus.
struct DTOEventSpecialType {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};

    bool operator==(const DTOEventSpecialType&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOEventSpecialType> {
    using R = ::DTO::DTOEventSpecialType;
    static constexpr std::string_view NAME = "DTO.DTOEventSpecialType";
    static constexpr std::uint32_t SIZE = 324;
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("description", 68, 256, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOEventSpecialType>(),
              "DTOEventSpecialType: 324 bytes of fields back to back");
