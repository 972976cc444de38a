/*
 * Keeps the reward of one day in memory, with up to three assets, and maps it onto a fixed record
 * of 176 bytes. The assets are separate numbered members, as in the record, and three accessors
 * turn a number from 1 to 3 into the matching member. Calling all three with the same number reads
 * one asset slot.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The reward of one day of a login bonus.
struct DTOLoginBonusReward {
    std::int32_t id = 0;
    std::int32_t day = 0;
    // An asset id, a reference id and a number with the same final digit form one slot. Slots
    // follow each other in the record, so a fourth would go after assetNumber3 and move the
    // thumbnail and all that follows.
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::int32_t assetId2 = 0;
    std::int32_t referenceId2 = 0;
    std::int32_t assetNumber2 = 0;
    std::int32_t assetId3 = 0;
    std::int32_t referenceId3 = 0;
    std::int32_t assetNumber3 = 0;
    std::string thumbnail{};
    std::string name{};
    std::int32_t isPickup = 0;

    // The highest number each accessor takes. Numbers start at 1, so a loop over the slots runs
    // from 1 up to and including this value.
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // The place in this list decides which member a number selects: the 1 passed below is the
        // number of the first entry, so AssetId(2) reads assetId2.
        static constexpr std::array COLUMNS{&DTOLoginBonusReward::assetId1, &DTOLoginBonusReward::assetId2,
                                            &DTOLoginBonusReward::assetId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        // Must keep the same slot order as the list in AssetId, or one number would pair an asset
        // with the reference of another slot.
        static constexpr std::array COLUMNS{&DTOLoginBonusReward::referenceId1,
                                            &DTOLoginBonusReward::referenceId2,
                                            &DTOLoginBonusReward::referenceId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOLoginBonusReward::assetNumber1,
                                            &DTOLoginBonusReward::assetNumber2,
                                            &DTOLoginBonusReward::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // Compares all members, so a member added later takes part without a change here.
    bool operator==(const DTOLoginBonusReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOLoginBonusReward> {
    using R = ::DTO::DTOLoginBonusReward;
    static constexpr std::string_view NAME = "DTO.DTOLoginBonusReward";
    static constexpr std::uint32_t SIZE = 176;
    // A slot takes 12 bytes and the first starts at 8, so slot 3 starts at 8 + 2 * 12 = 32, where
    // assetId3 stands.
    static constexpr std::array<FieldInfo<R>, 14> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("day", 4, &R::day),
        Int32Field("assetId1", 8, &R::assetId1),
        Int32Field("referenceId1", 12, &R::referenceId1),
        Int32Field("assetNumber1", 16, &R::assetNumber1),
        Int32Field("assetId2", 20, &R::assetId2),
        Int32Field("referenceId2", 24, &R::referenceId2),
        Int32Field("assetNumber2", 28, &R::assetNumber2),
        Int32Field("assetId3", 32, &R::assetId3),
        Int32Field("referenceId3", 36, &R::referenceId3),
        Int32Field("assetNumber3", 40, &R::assetNumber3),
        TextField("thumbnail", 44, 64, &R::thumbnail),
        TextField("name", 108, 64, &R::name),
        Int32Field("isPickup", 172, &R::isPickup),
    }};
};

// Stops the build when the offsets, widths and SIZE no longer fit together, for example after a
// field is widened without moving those behind it.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOLoginBonusReward>(),
              "DTOLoginBonusReward: 176 bytes of fields back to back");
