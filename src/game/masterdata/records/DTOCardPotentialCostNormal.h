/*
 * Describes what it costs to open a board cell and finds the cost for a given card and cell. A row
 * combines a price with two jewel groups, self and other, each with three numbered pairs of rarity
 * and number. For picks the row by rarity and depth and returns it by value; the four accessors
 * then read its pairs, with the same n for a rarity and its number. The layout ties the sixteen
 * integers to a 64-byte record.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"
#include "masterdata/records/RowChoice.h"

namespace DTO {

// The cost of opening one cell of a card's potential board that raises one parameter.
struct DTOCardPotentialCostNormal {
    std::int32_t id = 0;
    // Together with depth this is the lookup key used by For; the id plays no part in the search.
    std::int32_t rarity = 0;
    std::int32_t depth = 0;
    std::int32_t price = 0;
    // Rarity and number alternate here, so a pair is two neighbouring members, while the accessors
    // below each gather one kind. SelfJewelRarity(2) and SelfJewelNumber(2) together describe the
    // second pair.
    std::int32_t selfJewelRarity1 = 0;
    std::int32_t selfJewelNumber1 = 0;
    std::int32_t selfJewelRarity2 = 0;
    std::int32_t selfJewelNumber2 = 0;
    std::int32_t selfJewelRarity3 = 0;
    std::int32_t selfJewelNumber3 = 0;
    std::int32_t otherJewelRarity1 = 0;
    std::int32_t otherJewelNumber1 = 0;
    std::int32_t otherJewelRarity2 = 0;
    std::int32_t otherJewelNumber2 = 0;
    std::int32_t otherJewelRarity3 = 0;
    std::int32_t otherJewelNumber3 = 0;

    // The four limits are equal, so one loop from 1 to 3 can visit the self and other pairs
    // together.
    static constexpr int SELF_JEWEL_RARITY_MAX = 3;
    static constexpr int SELF_JEWEL_NUMBER_MAX = 3;
    static constexpr int OTHER_JEWEL_RARITY_MAX = 3;
    static constexpr int OTHER_JEWEL_NUMBER_MAX = 3;

    // selfJewelRarity1 to selfJewelRarity3 by number; any other number gives 0.
    std::int32_t SelfJewelRarity(int n) const {
        // The table steps over the number columns that lie between the rarities. Listing members
        // by pointer makes the lookup independent of that spacing, so n = 3 gives selfJewelRarity3
        // although it is the fifth jewel column.
        static constexpr std::array COLUMNS{&DTOCardPotentialCostNormal::selfJewelRarity1,
                                            &DTOCardPotentialCostNormal::selfJewelRarity2,
                                            &DTOCardPotentialCostNormal::selfJewelRarity3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // selfJewelNumber1 to selfJewelNumber3 by number; any other number gives 0.
    std::int32_t SelfJewelNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOCardPotentialCostNormal::selfJewelNumber1,
                                            &DTOCardPotentialCostNormal::selfJewelNumber2,
                                            &DTOCardPotentialCostNormal::selfJewelNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // otherJewelRarity1 to otherJewelRarity3 by number; any other number gives 0.
    std::int32_t OtherJewelRarity(int n) const {
        // Same numbering as the self group but separate members: n = 1 here reads
        // otherJewelRarity1 and never a self column.
        static constexpr std::array COLUMNS{&DTOCardPotentialCostNormal::otherJewelRarity1,
                                            &DTOCardPotentialCostNormal::otherJewelRarity2,
                                            &DTOCardPotentialCostNormal::otherJewelRarity3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // otherJewelNumber1 to otherJewelNumber3 by number; any other number gives 0.
    std::int32_t OtherJewelNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOCardPotentialCostNormal::otherJewelNumber1,
                                            &DTOCardPotentialCostNormal::otherJewelNumber2,
                                            &DTOCardPotentialCostNormal::otherJewelNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // The cost row of a board cell: the first with the card's rarity and the cell's board row (depth);
    // all zero (price 0, no jewels) when none has them.
    static DTOCardPotentialCostNormal For(const std::vector<DTOCardPotentialCostNormal>& rows,
                                          std::int32_t rarity, std::int32_t depth) {
        // Both conditions must hold. With rows (rarity 2, depth 1), (rarity 3, depth 1) and
        // (rarity 3, depth 2), a search for 3 and 2 skips the first two and returns the third. If
        // two rows share a key, the earlier one in the vector wins, so row order matters.
        return Detail::FirstRow(rows, [&](const DTOCardPotentialCostNormal& row) {
            // The names without a prefix are the arguments of For, captured by reference; the
            // row's own members need the row. prefix.
            return row.rarity == rarity && row.depth == depth;
        });
    }

    // Also usable to recognise the result of a failed search, which equals a default-constructed
    // row.
    bool operator==(const DTOCardPotentialCostNormal&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardPotentialCostNormal> {
    using R = ::DTO::DTOCardPotentialCostNormal;
    static constexpr std::string_view NAME = "DTO.DTOCardPotentialCostNormal";
    static constexpr std::uint32_t SIZE = 64;
    // Four leading integers take 16 bytes, and each jewel pair takes 8. The self group therefore
    // spans 16 to 40 and the other group 40 to 64; otherJewelNumber2 sits at 40 + 8 + 4 = 52.
    static constexpr std::array<FieldInfo<R>, 16> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("rarity", 4, &R::rarity),
        Int32Field("depth", 8, &R::depth),
        Int32Field("price", 12, &R::price),
        Int32Field("selfJewelRarity1", 16, &R::selfJewelRarity1),
        Int32Field("selfJewelNumber1", 20, &R::selfJewelNumber1),
        Int32Field("selfJewelRarity2", 24, &R::selfJewelRarity2),
        Int32Field("selfJewelNumber2", 28, &R::selfJewelNumber2),
        Int32Field("selfJewelRarity3", 32, &R::selfJewelRarity3),
        Int32Field("selfJewelNumber3", 36, &R::selfJewelNumber3),
        Int32Field("otherJewelRarity1", 40, &R::otherJewelRarity1),
        Int32Field("otherJewelNumber1", 44, &R::otherJewelNumber1),
        Int32Field("otherJewelRarity2", 48, &R::otherJewelRarity2),
        Int32Field("otherJewelNumber2", 52, &R::otherJewelNumber2),
        Int32Field("otherJewelRarity3", 56, &R::otherJewelRarity3),
        Int32Field("otherJewelNumber3", 60, &R::otherJewelNumber3),
    }};
};

// A compile-time check, so an edit to the offsets or SIZE that breaks the back-to-back layout
// stops the build.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardPotentialCostNormal>(),
              "DTOCardPotentialCostNormal: 64 bytes of fields back to back");
