/*
 * Stores a reward row with three numbered slots, each made of an asset id, a reference id and an
 * asset number. The accessors turn a slot number into the matching member, so a caller can loop
 * over the slots with one n for all three. OrderForList arranges a set of rows for display and
 * leaves the ordering itself to a shared helper. The layout at the end maps the same members to a
 * 112-byte record.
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

// One reward of a main rehearsal stage.
struct DTOBattleMainReward {
    std::int32_t id = 0;
    // Takes part in the list order: rows with "Level" here come first in OrderForList.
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

    // The highest slot number, not an index: slots run from 1 to 3. The accessors do not read
    // these constants, so a fourth slot means extending the COLUMNS arrays as well.
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // These are pointers to members, not values, so one constant table serves every object.
        // Numbering starts at 1, so n = 2 picks the entry at index 1, assetId2.
        static constexpr std::array COLUMNS{&DTOBattleMainReward::assetId1, &DTOBattleMainReward::assetId2,
                                            &DTOBattleMainReward::assetId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOBattleMainReward::referenceId1,
                                            &DTOBattleMainReward::referenceId2,
                                            &DTOBattleMainReward::referenceId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOBattleMainReward::assetNumber1,
                                            &DTOBattleMainReward::assetNumber2,
                                            &DTOBattleMainReward::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // The stage's rewards in list order: "Level" rewards first, then by condition, then by value.
    static std::vector<DTOBattleMainReward> OrderForList(std::vector<DTOBattleMainReward> rows) {
        // The parameter is taken by value, so a caller that passes a named vector keeps its own
        // order; the move avoids a second copy.
        return Detail::OrderRehearsalRewards(std::move(rows));
    }

    bool operator==(const DTOBattleMainReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleMainReward> {
    using R = ::DTO::DTOBattleMainReward;
    static constexpr std::string_view NAME = "DTO.DTOBattleMainReward";
    static constexpr std::uint32_t SIZE = 112;
    static constexpr std::array<FieldInfo<R>, 13> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        Int32Field("condition", 68, &R::condition),
        Int32Field("value", 72, &R::value),
        Int32Field("assetId1", 76, &R::assetId1),
        Int32Field("referenceId1", 80, &R::referenceId1),
        Int32Field("assetNumber1", 84, &R::assetNumber1),
        Int32Field("assetId2", 88, &R::assetId2),
        Int32Field("referenceId2", 92, &R::referenceId2),
        Int32Field("assetNumber2", 96, &R::assetNumber2),
        Int32Field("assetId3", 100, &R::assetId3),
        Int32Field("referenceId3", 104, &R::referenceId3),
        Int32Field("assetNumber3", 108, &R::assetNumber3),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleMainReward>(),
              "DTOBattleMainReward: 112 bytes of fields back to back");
