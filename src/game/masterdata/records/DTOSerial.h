/*
 * Stores a campaign with up to three numbered rewards in flat columns, and maps them onto a
 * 364-byte record. The accessors turn a reward number into the matching column, so calling code
 * can loop over the rewards instead of naming the members. A reward is read by passing the same
 * number to the three accessors.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One serial-code campaign: the rewards that a code grants.
struct DTOSerial {
    std::int32_t id = 0;
    std::string name{};
    std::string type{};
    std::int32_t limitCount = 0;
    std::string startAt{};
    std::string endAt{};
    // One reward is three members sharing a suffix: asset id, reference id and amount. Mixing
    // suffixes would combine parts of different rewards.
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
    std::string rewardName{};

    // Upper bounds for loops over the accessors, which count from 1 to 3 inclusive. They are
    // separate from the column lists below, so a fourth reward needs both changed, along with the
    // members and the layout.
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // Pointers to members, in suffix order, because the position in this list decides which
        // column a number selects.
        static constexpr std::array COLUMNS{&DTOSerial::assetId1, &DTOSerial::assetId2, &DTOSerial::assetId3};
        // The 1 is the number of the first column, so n = 2 picks the second entry, assetId2. A
        // result of 0 may also be the stored value, so it does not prove that n was out of range.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOSerial::referenceId1, &DTOSerial::referenceId2,
                                            &DTOSerial::referenceId3};
        // Numbering starts at 1 here as well: n = 3 reads referenceId3, and n = 0 gives 0.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOSerial::assetNumber1, &DTOSerial::assetNumber2,
                                            &DTOSerial::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOSerial&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOSerial> {
    using R = ::DTO::DTOSerial;
    static constexpr std::string_view NAME = "DTO.DTOSerial";
    static constexpr std::uint32_t SIZE = 364;
    // Rewards are stored one after another, not grouped by kind. Each takes 12 bytes, so reward k
    // starts at 200 + 12 * (k - 1): reward 3 starts at 224 and ends at 236, where thumbnail
    // begins.
    static constexpr std::array<FieldInfo<R>, 17> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("type", 68, 64, &R::type),
        Int32Field("limitCount", 132, &R::limitCount),
        TextField("startAt", 136, 32, &R::startAt),
        TextField("endAt", 168, 32, &R::endAt),
        Int32Field("assetId1", 200, &R::assetId1),
        Int32Field("referenceId1", 204, &R::referenceId1),
        Int32Field("assetNumber1", 208, &R::assetNumber1),
        Int32Field("assetId2", 212, &R::assetId2),
        Int32Field("referenceId2", 216, &R::referenceId2),
        Int32Field("assetNumber2", 220, &R::assetNumber2),
        Int32Field("assetId3", 224, &R::assetId3),
        Int32Field("referenceId3", 228, &R::referenceId3),
        Int32Field("assetNumber3", 232, &R::assetNumber3),
        TextField("thumbnail", 236, 64, &R::thumbnail),
        TextField("rewardName", 300, 64, &R::rewardName),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOSerial>(), "DTOSerial: 364 bytes of fields back to back");
