#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One draw option of a "Friend" gacha, paid with friend points.
struct DTOGachaFriend {
    std::int32_t id = 0;
    std::string description{};
    std::int32_t times = 0;
    std::int32_t bundleId = 0;
    std::int32_t specialBundleId = 0;
    std::int32_t friendPoint = 0;

    bool operator==(const DTOGachaFriend&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOGachaFriend> {
    using R = ::DTO::DTOGachaFriend;
    static constexpr std::string_view NAME = "DTO.DTOGachaFriend";
    static constexpr std::uint32_t SIZE = 148;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("description", 4, 128, &R::description),
        Int32Field("times", 132, &R::times),
        Int32Field("bundleId", 136, &R::bundleId),
        Int32Field("specialBundleId", 140, &R::specialBundleId),
        Int32Field("friendPoint", 144, &R::friendPoint),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOGachaFriend>(),
              "DTOGachaFriend: 148 bytes of fields back to back");
