#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One reward that a bundle can give, with its weight within its rarity.
struct DTOGachaOddsReward {
    std::int32_t id = 0;
    std::int32_t rarity = 0;
    std::int32_t assetId = 0;
    std::int32_t referenceId = 0;
    std::int32_t assetNumber = 0;
    float pickupMultiplier = 0.0f;
    std::int32_t isPickup = 0;
    std::int32_t ascOrder = 0;
    std::string startAt{};

    // The reward's share in the odds list, in percent: floor(w / W * rate * 100) / 100 with w its
    // weight, W the weight of every row of its rarity in `rows` and rate its rarity group's rate.
    // 0 when the group weighs nothing.
    double SharePercent(const std::vector<DTOGachaOddsReward>& rows, float rate) const;
    // A weight above 1 marks the reward as a pickup in the odds list.
    bool IsPickupInOdds() const { return pickupMultiplier > 1.0f; }

    bool operator==(const DTOGachaOddsReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOGachaOddsReward> {
    using R = ::DTO::DTOGachaOddsReward;
    static constexpr std::string_view NAME = "DTO.DTOGachaOddsReward";
    static constexpr std::uint32_t SIZE = 64;
    static constexpr std::array<FieldInfo<R>, 9> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("rarity", 4, &R::rarity),
        Int32Field("assetId", 8, &R::assetId),
        Int32Field("referenceId", 12, &R::referenceId),
        Int32Field("assetNumber", 16, &R::assetNumber),
        Float32Field("pickupMultiplier", 20, &R::pickupMultiplier),
        Int32Field("isPickup", 24, &R::isPickup),
        Int32Field("ascOrder", 28, &R::ascOrder),
        TextField("startAt", 32, 32, &R::startAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOGachaOddsReward>(),
              "DTOGachaOddsReward: 64 bytes of fields back to back");
