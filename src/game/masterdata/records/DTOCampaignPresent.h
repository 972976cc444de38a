/*
 * Holds a campaign present: a reason with three text parameters, and up to three assets in
 * numbered slots. Four accessors reach the numbered members through constant tables of member
 * pointers, one returning text and three returning integers. For one asset, the same n goes to
 * AssetId, ReferenceId and AssetNumber. The layout places all sixteen columns in a 1132-byte
 * record, most of it text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// A present that a campaign sends to the players' present boxes.
struct DTOCampaignPresent {
    std::int32_t id = 0;
    // This masterId is text, stored in 64 bytes, so it cannot be compared directly with an integer
    // id.
    std::string masterId{};
    std::string description{};
    std::int32_t reasonId = 0;
    std::string reasonParam1{};
    std::string reasonParam2{};
    std::string reasonParam3{};
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::int32_t assetId2 = 0;
    std::int32_t referenceId2 = 0;
    std::int32_t assetNumber2 = 0;
    std::int32_t assetId3 = 0;
    std::int32_t referenceId3 = 0;
    std::int32_t assetNumber3 = 0;

    // Each constant is the last valid number of its group, so a loop runs from 1 up to and
    // including it. The accessors work from their own COLUMNS arrays; a new numbered column needs
    // both changed.
    static constexpr int REASON_PARAM_MAX = 3;
    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // reasonParam1 to reasonParam3 by number; any other number gives the empty text.
    const std::string& ReasonParam(int n) const {
        // The function returns a reference, so a caller that needs the text for longer than this
        // record lives should copy it.
        static constexpr std::array COLUMNS{&DTOCampaignPresent::reasonParam1,
                                            &DTOCampaignPresent::reasonParam2,
                                            &DTOCampaignPresent::reasonParam3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        // The array type is deduced from the pointers, which therefore must all point to members
        // of the same type. The 1 passed below is the number of the first entry, so n = 3 reaches
        // assetId3.
        static constexpr std::array COLUMNS{&DTOCampaignPresent::assetId1, &DTOCampaignPresent::assetId2,
                                            &DTOCampaignPresent::assetId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOCampaignPresent::referenceId1,
                                            &DTOCampaignPresent::referenceId2,
                                            &DTOCampaignPresent::referenceId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOCampaignPresent::assetNumber1,
                                            &DTOCampaignPresent::assetNumber2,
                                            &DTOCampaignPresent::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOCampaignPresent&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCampaignPresent> {
    using R = ::DTO::DTOCampaignPresent;
    static constexpr std::string_view NAME = "DTO.DTOCampaignPresent";
    static constexpr std::uint32_t SIZE = 1132;
    // Five texts come before the assets. The three reason parameters start at 328 and take 256
    // bytes each, so assetId1 begins at 328 + 3 * 256 = 1096. Nine 4-byte integers follow: 1096 +
    // 36 = 1132.
    static constexpr std::array<FieldInfo<R>, 16> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("masterId", 4, 64, &R::masterId),
        TextField("description", 68, 256, &R::description),
        Int32Field("reasonId", 324, &R::reasonId),
        TextField("reasonParam1", 328, 256, &R::reasonParam1),
        TextField("reasonParam2", 584, 256, &R::reasonParam2),
        TextField("reasonParam3", 840, 256, &R::reasonParam3),
        Int32Field("assetId1", 1096, &R::assetId1),
        Int32Field("referenceId1", 1100, &R::referenceId1),
        Int32Field("assetNumber1", 1104, &R::assetNumber1),
        Int32Field("assetId2", 1108, &R::assetId2),
        Int32Field("referenceId2", 1112, &R::referenceId2),
        Int32Field("assetNumber2", 1116, &R::assetNumber2),
        Int32Field("assetId3", 1120, &R::assetId3),
        Int32Field("referenceId3", 1124, &R::referenceId3),
        Int32Field("assetNumber3", 1128, &R::assetNumber3),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCampaignPresent>(),
              "DTOCampaignPresent: 1132 bytes of fields back to back");
