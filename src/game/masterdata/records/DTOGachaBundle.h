#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One card bundle of a gacha, as listed in the odds tab of the gacha detail popup.
struct DTOGachaBundle {
    std::int32_t id = 0;
    std::string name{};

    bool operator==(const DTOGachaBundle&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOGachaBundle> {
    using R = ::DTO::DTOGachaBundle;
    static constexpr std::string_view NAME = "DTO.DTOGachaBundle";
    static constexpr std::uint32_t SIZE = 132;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 128, &R::name),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOGachaBundle>(),
              "DTOGachaBundle: 132 bytes of fields back to back");
