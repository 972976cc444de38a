#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One draw option of a "Common" or "Tutorial" gacha.
struct DTOGachaCommon {
    std::int32_t id = 0;
    std::string description{};
    std::int32_t times = 0;
    std::int32_t bundleId = 0;
    std::int32_t specialBundleId = 0;
    std::int32_t isPaid = 0;
    std::int32_t price = 0;
    std::int32_t ticketId = 0;
    std::int32_t addGachaPoint = 0;
    std::int32_t isDaily = 0;
    std::int32_t numberLimit = 0;

    bool operator==(const DTOGachaCommon&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOGachaCommon> {
    using R = ::DTO::DTOGachaCommon;
    static constexpr std::string_view NAME = "DTO.DTOGachaCommon";
    static constexpr std::uint32_t SIZE = 168;
    static constexpr std::array<FieldInfo<R>, 11> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("description", 4, 128, &R::description),
        Int32Field("times", 132, &R::times),
        Int32Field("bundleId", 136, &R::bundleId),
        Int32Field("specialBundleId", 140, &R::specialBundleId),
        Int32Field("isPaid", 144, &R::isPaid),
        Int32Field("price", 148, &R::price),
        Int32Field("ticketId", 152, &R::ticketId),
        Int32Field("addGachaPoint", 156, &R::addGachaPoint),
        Int32Field("isDaily", 160, &R::isDaily),
        Int32Field("numberLimit", 164, &R::numberLimit),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOGachaCommon>(),
              "DTOGachaCommon: 168 bytes of fields back to back");
