/*
 * Keeps a campaign row in memory and maps its two integers and three texts to a 136-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One campaign.
struct DTOCampaign {
    std::int32_t id = 0;
    std::string description{};
    std::int32_t typeId = 0;
    // Both times stay as text: nothing here parses or compares them, and a default row has them
    // empty.
    std::string startAt{};
    std::string endAt{};

    bool operator==(const DTOCampaign&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCampaign> {
    using R = ::DTO::DTOCampaign;
    static constexpr std::string_view NAME = "DTO.DTOCampaign";
    static constexpr std::uint32_t SIZE = 136;
    // The 64-byte description puts typeId at 4 + 64 = 68; the two 32-byte times then fill 72 to
    // 136.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("description", 4, 64, &R::description),
        Int32Field("typeId", 68, &R::typeId),
        TextField("startAt", 72, 32, &R::startAt),
        TextField("endAt", 104, 32, &R::endAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCampaign>(),
              "DTOCampaign: 136 bytes of fields back to back");
