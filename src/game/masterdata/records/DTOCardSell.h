#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RowChoice.h"

namespace DTO {

// The yield of bidding farewell to one card.
struct DTOCardSell {
    std::int32_t id = 0;
    std::int32_t rarity = 0;
    std::int32_t talent = 0;
    std::int32_t number = 0;

    // The farewell row of a card: the first with its rarity and talent; all zero when none has them.
    static DTOCardSell For(const std::vector<DTOCardSell>& rows, std::int32_t rarity, std::int32_t talent) {
        return Detail::FirstRow(
            rows, [&](const DTOCardSell& row) { return row.rarity == rarity && row.talent == talent; });
    }

    bool operator==(const DTOCardSell&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardSell> {
    using R = ::DTO::DTOCardSell;
    static constexpr std::string_view NAME = "DTO.DTOCardSell";
    static constexpr std::uint32_t SIZE = 16;
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("rarity", 4, &R::rarity),
        Int32Field("talent", 8, &R::talent),
        Int32Field("number", 12, &R::number),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardSell>(),
              "DTOCardSell: 16 bytes of fields back to back");
