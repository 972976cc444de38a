/*
 * Keeps one paid product in memory, with its store ids and up to three assets, and maps it onto a
 * fixed record of 268 bytes. The assets are separate numbered members, as in the record, and three
 * accessors select them by a number from 1 to 3. The same number in all three gives the parts of
 * one asset slot.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One paid product, sold through the store of the platform SDK.
struct DTOProduct {
    std::int32_t id = 0;
    std::string name{};
    // Each platform has its own product id, so code that talks to a store has to choose the member
    // for the platform it runs on.
    std::string iosProductId{};
    std::string androidProductId{};
    std::int32_t upperLimit = 0;
    std::string revenueEventToken{};
    // From here on the members come in threes, one group for each slot, in the order the record
    // stores them.
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::int32_t assetId2 = 0;
    std::int32_t referenceId2 = 0;
    std::int32_t assetNumber2 = 0;
    std::int32_t assetId3 = 0;
    std::int32_t referenceId3 = 0;
    std::int32_t assetNumber3 = 0;

    // These are the last valid numbers and not array indexes: the first slot is 1 and the third is
    // 3.
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // The lookup starts at 1, so AssetId(1) reads the first entry. A new slot needs a new
        // entry here and in the two lists below.
        static constexpr std::array COLUMNS{&DTOProduct::assetId1, &DTOProduct::assetId2,
                                            &DTOProduct::assetId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOProduct::referenceId1, &DTOProduct::referenceId2,
                                            &DTOProduct::referenceId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        // Keeps the slot order of the other two lists, so that a number read here belongs to the
        // asset with the same n.
        static constexpr std::array COLUMNS{&DTOProduct::assetNumber1, &DTOProduct::assetNumber2,
                                            &DTOProduct::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOProduct&) const = default;
};

}  // namespace DTO

// The leading :: is needed inside this specialization, where a plain DTO would name Zelvin::DTO
// and not the namespace of the record.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOProduct> {
    using R = ::DTO::DTOProduct;
    static constexpr std::string_view NAME = "DTO.DTOProduct";
    static constexpr std::uint32_t SIZE = 268;
    // The slots start at 232 and take 12 bytes each, so slot 2 starts at 244 and slot 3 at 256.
    // The last integer stands at 264 and ends the record at 268.
    static constexpr std::array<FieldInfo<R>, 15> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("iosProductId", 68, 64, &R::iosProductId),
        TextField("androidProductId", 132, 64, &R::androidProductId),
        Int32Field("upperLimit", 196, &R::upperLimit),
        TextField("revenueEventToken", 200, 32, &R::revenueEventToken),
        Int32Field("assetId1", 232, &R::assetId1),
        Int32Field("referenceId1", 236, &R::referenceId1),
        Int32Field("assetNumber1", 240, &R::assetNumber1),
        Int32Field("assetId2", 244, &R::assetId2),
        Int32Field("referenceId2", 248, &R::referenceId2),
        Int32Field("assetNumber2", 252, &R::assetNumber2),
        Int32Field("assetId3", 256, &R::assetId3),
        Int32Field("referenceId3", 260, &R::referenceId3),
        Int32Field("assetNumber3", 264, &R::assetNumber3),
    }};
};

// Checks the finished layout at compile time, so a wrong offset shows up in the build and not as
// shifted values in the loaded rows.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOProduct>(),
              "DTOProduct: 268 bytes of fields back to back");
