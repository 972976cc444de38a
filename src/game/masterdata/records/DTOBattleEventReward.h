/*
 * Defines a reward row with up to three numbered assets, its layout, and access to the numbered
 * columns at run time. The three accessors pass their column lists to NumberedColumn, which does
 * the range check, so calling them with the same n gives the parts of one asset. OrderForList
 * leaves the sorting to the helper shared through RehearsalRewardOrder.h.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RehearsalRewardOrder.h"

namespace DTO {

// One reward of an event rehearsal stage.
struct DTOBattleEventReward {
    std::int32_t id = 0;
    std::int32_t stageId = 0;
    // OrderForList puts rows of type "Level" ahead of the others.
    std::string type{};
    std::int32_t condition = 0;
    std::int32_t value = 0;
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::int32_t assetId2 = 0;
    std::int32_t referenceId2 = 0;
    std::int32_t assetNumber2 = 0;
    std::int32_t assetId3 = 0;
    std::int32_t referenceId3 = 0;
    std::int32_t assetNumber3 = 0;

    // These are the highest numbers the accessors below answer from a column; numbering starts at
    // 1, so a loop runs from 1 up to and including the maximum.
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // The order of the list is the numbering: n = 2 picks index 2 - 1 = 1, assetId2, while n =
        // 0 and n = 4 fall outside and give 0.
        static constexpr std::array COLUMNS{&DTOBattleEventReward::assetId1, &DTOBattleEventReward::assetId2,
                                            &DTOBattleEventReward::assetId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOBattleEventReward::referenceId1,
                                            &DTOBattleEventReward::referenceId2,
                                            &DTOBattleEventReward::referenceId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOBattleEventReward::assetNumber1,
                                            &DTOBattleEventReward::assetNumber2,
                                            &DTOBattleEventReward::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // The stage's rewards in list order: "Level" rewards first, then by condition, then by value.
    static std::vector<DTOBattleEventReward> OrderForList(std::vector<DTOBattleEventReward> rows) {
        // The rows come in by value and are moved on, so a caller that passes a named vector keeps
        // its own order.
        return Detail::OrderRehearsalRewards(std::move(rows));
    }

    bool operator==(const DTOBattleEventReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleEventReward> {
    using R = ::DTO::DTOBattleEventReward;
    static constexpr std::string_view NAME = "DTO.DTOBattleEventReward";
    static constexpr std::uint32_t SIZE = 116;
    // Offsets describe the binary record, not the C++ object, where std::string has a size of its
    // own. The type text fills bytes 8 to 71. Asset group n starts at 80 + 12 * (n - 1), so group
    // 3 starts at 104 and its last number ends at 116, the record size.
    static constexpr std::array<FieldInfo<R>, 14> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("stageId", 4, &R::stageId),
        TextField("type", 8, 64, &R::type),
        Int32Field("condition", 72, &R::condition),
        Int32Field("value", 76, &R::value),
        Int32Field("assetId1", 80, &R::assetId1),
        Int32Field("referenceId1", 84, &R::referenceId1),
        Int32Field("assetNumber1", 88, &R::assetNumber1),
        Int32Field("assetId2", 92, &R::assetId2),
        Int32Field("referenceId2", 96, &R::referenceId2),
        Int32Field("assetNumber2", 100, &R::assetNumber2),
        Int32Field("assetId3", 104, &R::assetId3),
        Int32Field("referenceId3", 108, &R::referenceId3),
        Int32Field("assetNumber3", 112, &R::assetNumber3),
    }};
};

// A changed width or offset that opens a gap or an overlap stops the build here.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleEventReward>(),
              "DTOBattleEventReward: 116 bytes of fields back to back");
