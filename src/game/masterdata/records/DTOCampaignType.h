/*
 * Links a campaign type's id to its text name, with a 68-byte layout: 4 bytes of id and 64 of
 * text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of campaign.
struct DTOCampaignType {
    std::int32_t id = 0;
    std::string type{};

    // Two rows with the same text but different ids are not equal, because the default comparison
    // includes each member.
    bool operator==(const DTOCampaignType&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCampaignType> {
    using R = ::DTO::DTOCampaignType;
    static constexpr std::string_view NAME = "DTO.DTOCampaignType";
    static constexpr std::uint32_t SIZE = 68;
    static constexpr std::array<FieldInfo<R>, 2> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCampaignType>(),
              "DTOCampaignType: 68 bytes of fields back to back");
