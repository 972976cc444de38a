/*
 * Keeps a setting's default and its bounds as plain numbers beside a text type, and describes the
 * 80-byte record that holds them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One player setting kind.
struct DTOSetting {
    // Unsigned, which is why its table entry is built with UInt32Field while the other integers
    // use Int32Field.
    std::uint32_t id = 0;
    std::string type{};
    std::int32_t defaultValue = 0;
    // Nothing here orders min and max or clamps defaultValue to them.
    std::int32_t min = 0;
    std::int32_t max = 0;

    bool operator==(const DTOSetting&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOSetting> {
    using R = ::DTO::DTOSetting;
    static constexpr std::string_view NAME = "DTO.DTOSetting";
    static constexpr std::uint32_t SIZE = 80;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        UInt32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        Int32Field("defaultValue", 68, &R::defaultValue),
        Int32Field("min", 72, &R::min),
        Int32Field("max", 76, &R::max),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOSetting>(),
              "DTOSetting: 80 bytes of fields back to back");
