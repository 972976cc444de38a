#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One line of a character in the shop.
struct DTOCharaConciergeShop {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t charaId = 0;
    std::int32_t imageId = 0;
    std::string expression{};
    std::string serif{};

    bool operator==(const DTOCharaConciergeShop&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCharaConciergeShop> {
    using R = ::DTO::DTOCharaConciergeShop;
    static constexpr std::string_view NAME = "DTO.DTOCharaConciergeShop";
    static constexpr std::uint32_t SIZE = 544;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("kind", 4, &R::kind),
        Int32Field("charaId", 8, &R::charaId),
        Int32Field("imageId", 12, &R::imageId),
        TextField("expression", 16, 16, &R::expression),
        TextField("serif", 32, 512, &R::serif),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCharaConciergeShop>(),
              "DTOCharaConciergeShop: 544 bytes of fields back to back");
