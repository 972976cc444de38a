/*
 * Holds one record of 25 32-bit integers and describes where each lies in a 100-byte stored form.
 * The struct carries an id and eight numbered triples, and its three accessors let a caller walk
 * the triples by number instead of naming members. The RecordLayout specialization ties each
 * stored column to its member by name, byte offset and member pointer, and the assertion after it
 * checks that table while compiling. Members, table and SIZE have to change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The rewards of one card's potential board.
struct DTOCardPotentialReward {
    std::int32_t id = 0;
    // The same number ties three members together: AssetId(n), ReferenceId(n) and AssetNumber(n)
    // read one triple.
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
    std::int32_t assetId6 = 0;
    std::int32_t referenceId6 = 0;
    std::int32_t assetNumber6 = 0;
    std::int32_t assetId7 = 0;
    std::int32_t referenceId7 = 0;
    std::int32_t assetNumber7 = 0;
    std::int32_t assetId8 = 0;
    std::int32_t referenceId8 = 0;
    std::int32_t assetNumber8 = 0;

    // Inclusive upper bounds, since the numbering starts at 1: a loop over the triples runs while
    // n <= 8. The accessors take their range from their own COLUMNS, so a ninth triple needs both
    // changed.
    static constexpr int ASSET_ID_MAX = 8;
    static constexpr int REFERENCE_ID_MAX = 8;
    static constexpr int ASSET_NUMBER_MAX = 8;

    // assetId1 to assetId8 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // The place in this array decides which number a column answers to. The 1 passed below is
        // the number of the first entry, so n = 1 reads index 0 and n = 8 reads index 7.
        static constexpr std::array COLUMNS{
            &DTOCardPotentialReward::assetId1, &DTOCardPotentialReward::assetId2,
            &DTOCardPotentialReward::assetId3, &DTOCardPotentialReward::assetId4,
            &DTOCardPotentialReward::assetId5, &DTOCardPotentialReward::assetId6,
            &DTOCardPotentialReward::assetId7, &DTOCardPotentialReward::assetId8};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId8 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{
            &DTOCardPotentialReward::referenceId1, &DTOCardPotentialReward::referenceId2,
            &DTOCardPotentialReward::referenceId3, &DTOCardPotentialReward::referenceId4,
            &DTOCardPotentialReward::referenceId5, &DTOCardPotentialReward::referenceId6,
            &DTOCardPotentialReward::referenceId7, &DTOCardPotentialReward::referenceId8};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber8 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{
            &DTOCardPotentialReward::assetNumber1, &DTOCardPotentialReward::assetNumber2,
            &DTOCardPotentialReward::assetNumber3, &DTOCardPotentialReward::assetNumber4,
            &DTOCardPotentialReward::assetNumber5, &DTOCardPotentialReward::assetNumber6,
            &DTOCardPotentialReward::assetNumber7, &DTOCardPotentialReward::assetNumber8};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // Compares member by member, so a member added later takes part without a change here.
    bool operator==(const DTOCardPotentialReward&) const = default;
};

}  // namespace DTO

// The leading :: is needed: inside Zelvin::DTO a plain DTO would name that namespace, not the
// global one holding the record.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardPotentialReward> {
    using R = ::DTO::DTOCardPotentialReward;
    static constexpr std::string_view NAME = "DTO.DTOCardPotentialReward";
    static constexpr std::uint32_t SIZE = 100;
    // Triple n starts at 4 + 12 * (n - 1): for n = 8 that is 88, then 92 and 96, and the last four
    // bytes end at 100.
    static constexpr std::array<FieldInfo<R>, 25> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("assetId1", 4, &R::assetId1),
        Int32Field("referenceId1", 8, &R::referenceId1),
        Int32Field("assetNumber1", 12, &R::assetNumber1),
        Int32Field("assetId2", 16, &R::assetId2),
        Int32Field("referenceId2", 20, &R::referenceId2),
        Int32Field("assetNumber2", 24, &R::assetNumber2),
        Int32Field("assetId3", 28, &R::assetId3),
        Int32Field("referenceId3", 32, &R::referenceId3),
        Int32Field("assetNumber3", 36, &R::assetNumber3),
        Int32Field("assetId4", 40, &R::assetId4),
        Int32Field("referenceId4", 44, &R::referenceId4),
        Int32Field("assetNumber4", 48, &R::assetNumber4),
        Int32Field("assetId5", 52, &R::assetId5),
        Int32Field("referenceId5", 56, &R::referenceId5),
        Int32Field("assetNumber5", 60, &R::assetNumber5),
        Int32Field("assetId6", 64, &R::assetId6),
        Int32Field("referenceId6", 68, &R::referenceId6),
        Int32Field("assetNumber6", 72, &R::assetNumber6),
        Int32Field("assetId7", 76, &R::assetId7),
        Int32Field("referenceId7", 80, &R::referenceId7),
        Int32Field("assetNumber7", 84, &R::assetNumber7),
        Int32Field("assetId8", 88, &R::assetId8),
        Int32Field("referenceId8", 92, &R::referenceId8),
        Int32Field("assetNumber8", 96, &R::assetNumber8),
    }};
};

// A column inserted without moving the later offsets and raising SIZE stops the build here.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardPotentialReward>(),
              "DTOCardPotentialReward: 100 bytes of fields back to back");
