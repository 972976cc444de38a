#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One reward that a medal buys.
struct DTOExchangeDetail {
    std::int32_t id = 0;
    std::int32_t cost = 0;
    std::int32_t upperLimit = 0;
    std::int32_t assetId = 0;
    std::int32_t referenceId = 0;
    std::int32_t assetNumber = 0;

    bool operator==(const DTOExchangeDetail&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOExchangeDetail> {
    using R = ::DTO::DTOExchangeDetail;
    static constexpr std::string_view NAME = "DTO.DTOExchangeDetail";
    static constexpr std::uint32_t SIZE = 24;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("cost", 4, &R::cost),
        Int32Field("upperLimit", 8, &R::upperLimit),
        Int32Field("assetId", 12, &R::assetId),
        Int32Field("referenceId", 16, &R::referenceId),
        Int32Field("assetNumber", 20, &R::assetNumber),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOExchangeDetail>(),
              "DTOExchangeDetail: 24 bytes of fields back to back");
