/*
 * Combines the texts, price, limits and sale period of a shop entry with up to three numbered
 * assets, and maps them onto an 828-byte record. Reading an asset means passing one number to the
 * three accessors, which look it up in lists of member pointers. The layout table names the same
 * members separately, so a new column must be added there too.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One entry of the item shop, sold for diamonds.
struct DTOShopItem {
    std::int32_t id = 0;
    // Stored as an ordinary column; comparing rows tests for equality only and gives them no
    // order.
    std::int32_t ascOrder = 0;
    std::string name{};
    std::string description{};
    std::int32_t price = 0;
    // Nine members form three assets of id, reference and amount, told apart by their suffix.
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
    std::int32_t upperLimit = 0;
    // These flags are 32-bit integers, not bool, because they fill four-byte columns.
    std::int32_t isDaily = 0;
    std::int32_t isPaid = 0;
    std::string startAt{};
    std::string endAt{};

    // The highest valid number for each accessor, counted from 1, not a zero-based array bound.
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // Kept as a constant of the function, so the list is built at compile time and shared by
        // all calls.
        static constexpr std::array COLUMNS{&DTOShopItem::assetId1, &DTOShopItem::assetId2,
                                            &DTOShopItem::assetId3};
        // The number is offset by the first one, 1: n = 3 reaches the third entry, assetId3, while
        // n = 0 or a negative n gives 0.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOShopItem::referenceId1, &DTOShopItem::referenceId2,
                                            &DTOShopItem::referenceId3};
        // Uses the same numbering as AssetId, which keeps both results on the same asset for an
        // equal n.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOShopItem::assetNumber1, &DTOShopItem::assetNumber2,
                                            &DTOShopItem::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOShopItem&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOShopItem> {
    using R = ::DTO::DTOShopItem;
    static constexpr std::string_view NAME = "DTO.DTOShopItem";
    static constexpr std::uint32_t SIZE = 828;
    // The 512-byte description runs from 136 to 648 and dominates the record. Assets start at 652
    // + 12 * (k - 1), so the third covers 676 to 688; widening any earlier column shifts the
    // offsets after it.
    static constexpr std::array<FieldInfo<R>, 20> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("ascOrder", 4, &R::ascOrder),
        TextField("name", 8, 128, &R::name),
        TextField("description", 136, 512, &R::description),
        Int32Field("price", 648, &R::price),
        Int32Field("assetId1", 652, &R::assetId1),
        Int32Field("referenceId1", 656, &R::referenceId1),
        Int32Field("assetNumber1", 660, &R::assetNumber1),
        Int32Field("assetId2", 664, &R::assetId2),
        Int32Field("referenceId2", 668, &R::referenceId2),
        Int32Field("assetNumber2", 672, &R::assetNumber2),
        Int32Field("assetId3", 676, &R::assetId3),
        Int32Field("referenceId3", 680, &R::referenceId3),
        Int32Field("assetNumber3", 684, &R::assetNumber3),
        TextField("thumbnail", 688, 64, &R::thumbnail),
        Int32Field("upperLimit", 752, &R::upperLimit),
        Int32Field("isDaily", 756, &R::isDaily),
        Int32Field("isPaid", 760, &R::isPaid),
        TextField("startAt", 764, 32, &R::startAt),
        TextField("endAt", 796, 32, &R::endAt),
    }};
};

// The last column closes the sum: endAt starts at 796 and its 32 bytes end at 828.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOShopItem>(),
              "DTOShopItem: 828 bytes of fields back to back");
