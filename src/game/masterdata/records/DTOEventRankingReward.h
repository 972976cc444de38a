#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The rewards of one band of ranks of one event.
struct DTOEventRankingReward {
    std::int32_t id = 0;
    std::int32_t typeId = 0;
    std::int32_t startRank = 0;
    std::int32_t endRank = 0;
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::int32_t assetId2 = 0;
    std::int32_t referenceId2 = 0;
    std::int32_t assetNumber2 = 0;
    std::int32_t assetId3 = 0;
    std::int32_t referenceId3 = 0;
    std::int32_t assetNumber3 = 0;
    std::int32_t assetId4 = 0;
    std::int32_t referenceId4 = 0;
    std::int32_t assetNumber4 = 0;
    std::int32_t assetId5 = 0;
    std::int32_t referenceId5 = 0;
    std::int32_t assetNumber5 = 0;
    std::string thumbnail5{};
    std::int32_t isPickup = 0;

    static constexpr int ASSET_ID_MAX = 5;
    static constexpr int REFERENCE_ID_MAX = 5;
    static constexpr int ASSET_NUMBER_MAX = 5;

    // assetId1 to assetId5 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        static constexpr std::array COLUMNS{
            &DTOEventRankingReward::assetId1, &DTOEventRankingReward::assetId2,
            &DTOEventRankingReward::assetId3, &DTOEventRankingReward::assetId4,
            &DTOEventRankingReward::assetId5};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId5 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{
            &DTOEventRankingReward::referenceId1, &DTOEventRankingReward::referenceId2,
            &DTOEventRankingReward::referenceId3, &DTOEventRankingReward::referenceId4,
            &DTOEventRankingReward::referenceId5};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber5 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{
            &DTOEventRankingReward::assetNumber1, &DTOEventRankingReward::assetNumber2,
            &DTOEventRankingReward::assetNumber3, &DTOEventRankingReward::assetNumber4,
            &DTOEventRankingReward::assetNumber5};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOEventRankingReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOEventRankingReward> {
    using R = ::DTO::DTOEventRankingReward;
    static constexpr std::string_view NAME = "DTO.DTOEventRankingReward";
    static constexpr std::uint32_t SIZE = 144;
    static constexpr std::array<FieldInfo<R>, 21> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("typeId", 4, &R::typeId),
        Int32Field("startRank", 8, &R::startRank),
        Int32Field("endRank", 12, &R::endRank),
        Int32Field("assetId1", 16, &R::assetId1),
        Int32Field("referenceId1", 20, &R::referenceId1),
        Int32Field("assetNumber1", 24, &R::assetNumber1),
        Int32Field("assetId2", 28, &R::assetId2),
        Int32Field("referenceId2", 32, &R::referenceId2),
        Int32Field("assetNumber2", 36, &R::assetNumber2),
        Int32Field("assetId3", 40, &R::assetId3),
        Int32Field("referenceId3", 44, &R::referenceId3),
        Int32Field("assetNumber3", 48, &R::assetNumber3),
        Int32Field("assetId4", 52, &R::assetId4),
        Int32Field("referenceId4", 56, &R::referenceId4),
        Int32Field("assetNumber4", 60, &R::assetNumber4),
        Int32Field("assetId5", 64, &R::assetId5),
        Int32Field("referenceId5", 68, &R::referenceId5),
        Int32Field("assetNumber5", 72, &R::assetNumber5),
        TextField("thumbnail5", 76, 64, &R::thumbnail5),
        Int32Field("isPickup", 140, &R::isPickup),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOEventRankingReward>(),
              "DTOEventRankingReward: 144 bytes of fields back to back");
