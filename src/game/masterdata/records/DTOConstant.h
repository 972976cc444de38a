/*
 * Holds one named game constant and maps it to a 132-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One game constant.
struct DTOConstant {
    std::int32_t id = 0;
    std::string name{};
    // Text for each constant, so a reader that needs a number must convert it and handle text that
    // is not one.
    std::string value{};

    bool operator==(const DTOConstant&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOConstant> {
    using R = ::DTO::DTOConstant;
    static constexpr std::string_view NAME = "DTO.DTOConstant";
    static constexpr std::uint32_t SIZE = 132;
    // Two 64-byte texts follow the 4-byte id: 4 + 64 + 64 = 132.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("value", 68, 64, &R::value),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOConstant>(),
              "DTOConstant: 132 bytes of fields back to back");
