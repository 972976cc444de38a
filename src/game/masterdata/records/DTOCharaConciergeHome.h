#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One line of a character on the home screen.
struct DTOCharaConciergeHome {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t time = 0;
    std::int32_t imageId = 0;
    std::string expression{};
    std::string serif{};
    std::string voice{};

    bool operator==(const DTOCharaConciergeHome&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaConciergeHome> {
    using R = ::DTO::DTOCharaConciergeHome;
    static constexpr std::string_view NAME = "DTO.DTOCharaConciergeHome";
    static constexpr std::uint32_t SIZE = 608;
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("type", 4, &R::type),
        Int32Field("time", 8, &R::time),
        Int32Field("imageId", 12, &R::imageId),
        TextField("expression", 16, 16, &R::expression),
        TextField("serif", 32, 512, &R::serif),
        TextField("voice", 544, 64, &R::voice),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaConciergeHome>(),
              "DTOCharaConciergeHome: 608 bytes of fields back to back");
