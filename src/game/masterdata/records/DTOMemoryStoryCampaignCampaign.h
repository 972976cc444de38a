/*
 * Keeps one campaign story in memory, together with a single asset entry, and maps it onto a fixed
 * record of 84 bytes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One campaign story of the memory list.
struct DTOMemoryStoryCampaignCampaign {
    std::int32_t id = 0;
    // Separate from the row's own id, so a search for the stories of a campaign has to compare
    // this member.
    std::int32_t campaignId = 0;
    std::string title{};
    // One asset, its reference and its number, without numbered slots or accessors; they lie side
    // by side from offset 72.
    std::int32_t assetId = 0;
    std::int32_t referenceId = 0;
    std::int32_t assetNumber = 0;

    bool operator==(const DTOMemoryStoryCampaignCampaign&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOMemoryStoryCampaignCampaign> {
    using R = ::DTO::DTOMemoryStoryCampaignCampaign;
    static constexpr std::string_view NAME = "DTO.DTOMemoryStoryCampaignCampaign";
    // The title ends at 8 + 64 = 72, and three integers of 4 bytes bring the total to 84.
    static constexpr std::uint32_t SIZE = 84;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("campaignId", 4, &R::campaignId),
        TextField("title", 8, 64, &R::title),
        Int32Field("assetId", 72, &R::assetId),
        Int32Field("referenceId", 76, &R::referenceId),
        Int32Field("assetNumber", 80, &R::assetNumber),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOMemoryStoryCampaignCampaign>(),
              "DTOMemoryStoryCampaignCampaign: 84 bytes of fields back to back");
