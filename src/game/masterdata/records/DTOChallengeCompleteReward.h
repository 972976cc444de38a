/*
 * Holds a record of an id, a text key and three numbered triples, and describes its 104-byte
 * stored form. Callers reach the triples by number through the accessors, which pick a member from
 * a table of member pointers. The RecordLayout specialization lists the same members with their
 * offsets, and the assertion ties that list to SIZE, so a new column touches the struct, an
 * accessor and the layout.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The reward for completing a whole challenge.
struct DTOChallengeCompleteReward {
    std::int32_t id = 0;
    // Kept as text, unlike the integer id beside it, so comparing it with a numeric id needs a
    // conversion first.
    std::string masterId{};
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::int32_t assetId2 = 0;
    std::int32_t referenceId2 = 0;
    std::int32_t assetNumber2 = 0;
    std::int32_t assetId3 = 0;
    std::int32_t referenceId3 = 0;
    std::int32_t assetNumber3 = 0;

    // The last valid number, not one past it: loops run from 1 while n <= 3.
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // Entries must stay in number order, because the lookup goes by position: n = 2 reads the
        // second entry, assetId2.
        static constexpr std::array COLUMNS{&DTOChallengeCompleteReward::assetId1,
                                            &DTOChallengeCompleteReward::assetId2,
                                            &DTOChallengeCompleteReward::assetId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOChallengeCompleteReward::referenceId1,
                                            &DTOChallengeCompleteReward::referenceId2,
                                            &DTOChallengeCompleteReward::referenceId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOChallengeCompleteReward::assetNumber1,
                                            &DTOChallengeCompleteReward::assetNumber2,
                                            &DTOChallengeCompleteReward::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOChallengeCompleteReward&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOChallengeCompleteReward> {
    using R = ::DTO::DTOChallengeCompleteReward;
    static constexpr std::string_view NAME = "DTO.DTOChallengeCompleteReward";
    static constexpr std::uint32_t SIZE = 104;
    // The 64-byte masterId pushes the triples to 68. Triple n starts at 68 + 12 * (n - 1), so the
    // third lies at 92, 96 and 100 and ends at 104.
    static constexpr std::array<FieldInfo<R>, 11> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("masterId", 4, 64, &R::masterId),
        Int32Field("assetId1", 68, &R::assetId1),
        Int32Field("referenceId1", 72, &R::referenceId1),
        Int32Field("assetNumber1", 76, &R::assetNumber1),
        Int32Field("assetId2", 80, &R::assetId2),
        Int32Field("referenceId2", 84, &R::referenceId2),
        Int32Field("assetNumber2", 88, &R::assetNumber2),
        Int32Field("assetId3", 92, &R::assetId3),
        Int32Field("referenceId3", 96, &R::referenceId3),
        Int32Field("assetNumber3", 100, &R::assetNumber3),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOChallengeCompleteReward>(),
              "DTOChallengeCompleteReward: 104 bytes of fields back to back");
