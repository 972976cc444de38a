#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One point reward of one event.
struct DTOEventPointReward {
    std::int32_t id = 0;
    std::int32_t point = 0;
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::string thumbnail{};
    std::string name{};
    std::int32_t isPickup = 0;

    bool operator==(const DTOEventPointReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOEventPointReward> {
    using R = ::DTO::DTOEventPointReward;
    static constexpr std::string_view NAME = "DTO.DTOEventPointReward";
    static constexpr std::uint32_t SIZE = 152;
    static constexpr std::array<FieldInfo<R>, 8> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("point", 4, &R::point),
        Int32Field("assetId1", 8, &R::assetId1),
        Int32Field("referenceId1", 12, &R::referenceId1),
        Int32Field("assetNumber1", 16, &R::assetNumber1),
        TextField("thumbnail", 20, 64, &R::thumbnail),
        TextField("name", 84, 64, &R::name),
        Int32Field("isPickup", 148, &R::isPickup),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOEventPointReward>(),
              "DTOEventPointReward: 152 bytes of fields back to back");
