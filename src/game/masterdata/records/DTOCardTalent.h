#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The cost of one talent step.
struct DTOCardTalent {
    std::int32_t id = 0;
    std::int32_t cost = 0;

    // The cost of raising a card whose talent is `talent`: the row at that position in file order
    // (talent 0 is the first row); 0 for a talent below 0 or past the last row.
    static std::int32_t CostAt(const std::vector<DTOCardTalent>& rows, std::int32_t talent);

    bool operator==(const DTOCardTalent&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardTalent> {
    using R = ::DTO::DTOCardTalent;
    static constexpr std::string_view NAME = "DTO.DTOCardTalent";
    static constexpr std::uint32_t SIZE = 8;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("cost", 4, &R::cost),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardTalent>(),
              "DTOCardTalent: 8 bytes of fields back to back");
