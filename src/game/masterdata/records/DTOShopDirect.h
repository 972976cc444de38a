/*
 * Represents a sale with one price, a period and up to three numbered assets, and maps it onto a
 * 236-byte record. The numbered accessors select among the flat asset columns, so a loop from 1 to
 * 3 can gather id, reference and amount for one asset at a time.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The direct sale of one recovery for diamonds.
struct DTOShopDirect {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t price = 0;
    // The suffix groups three members into one asset; they belong together only when read with the
    // same number.
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::int32_t assetId2 = 0;
    std::int32_t referenceId2 = 0;
    std::int32_t assetNumber2 = 0;
    std::int32_t assetId3 = 0;
    std::int32_t referenceId3 = 0;
    std::int32_t assetNumber3 = 0;
    // Kept as text, without any parsing or comparison with a clock in this struct.
    std::string startAt{};
    std::string endAt{};

    // Inclusive limits, since the accessors number the columns from 1: a loop that stops before 3
    // would miss the last asset.
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // The list order maps numbers to members, so reordering it would silently change what a
        // number returns.
        static constexpr std::array COLUMNS{&DTOShopDirect::assetId1, &DTOShopDirect::assetId2,
                                            &DTOShopDirect::assetId3};
        // With 1 as the first number, n = 1 reads assetId1 and n = 4 falls outside the list and
        // gives 0.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOShopDirect::referenceId1, &DTOShopDirect::referenceId2,
                                            &DTOShopDirect::referenceId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOShopDirect::assetNumber1, &DTOShopDirect::assetNumber2,
                                            &DTOShopDirect::assetNumber3};
        // A zero can be the amount in the row as well as the answer for a number outside 1 to 3.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOShopDirect&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOShopDirect> {
    using R = ::DTO::DTOShopDirect;
    static constexpr std::string_view NAME = "DTO.DTOShopDirect";
    static constexpr std::uint32_t SIZE = 236;
    // The name's 128 bytes put price at 132 and the first asset at 136. Assets repeat every 12
    // bytes, so the third starts at 136 + 2 * 12 = 160 and ends at 172, where startAt begins.
    static constexpr std::array<FieldInfo<R>, 14> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 128, &R::name),
        Int32Field("price", 132, &R::price),
        Int32Field("assetId1", 136, &R::assetId1),
        Int32Field("referenceId1", 140, &R::referenceId1),
        Int32Field("assetNumber1", 144, &R::assetNumber1),
        Int32Field("assetId2", 148, &R::assetId2),
        Int32Field("referenceId2", 152, &R::referenceId2),
        Int32Field("assetNumber2", 156, &R::assetNumber2),
        Int32Field("assetId3", 160, &R::assetId3),
        Int32Field("referenceId3", 164, &R::referenceId3),
        Int32Field("assetNumber3", 168, &R::assetNumber3),
        TextField("startAt", 172, 32, &R::startAt),
        TextField("endAt", 204, 32, &R::endAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOShopDirect>(),
              "DTOShopDirect: 236 bytes of fields back to back");
