#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RowChoice.h"

namespace DTO {

// One line of a character in the shop.
struct DTOCharaConciergeShop {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t charaId = 0;
    std::int32_t imageId = 0;
    std::string expression{};
    std::string serif{};

    // The shop line: the row with `lineId` when the page names one (all zero when no row has it),
    // otherwise one of the character's rows of the screen's kind drawn with equal chances through the
    // engine's random source (all zero when it has none).
    static DTOCharaConciergeShop Choose(const std::vector<DTOCharaConciergeShop>& rows, std::int32_t charaId,
                                        std::int32_t kind, std::optional<std::int32_t> lineId);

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
