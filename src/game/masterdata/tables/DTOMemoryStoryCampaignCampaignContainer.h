#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryStoryCampaignCampaign.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryStoryCampaignCampaignContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryStoryCampaignCampaign> {
public:
    DTOMemoryStoryCampaignCampaignContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryStoryCampaignCampaignContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCampaignCampaign>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCampaignCampaign>;
extern template class Zelvin::DTO::DTOContainer<
    std::int32_t, DTO::DTOMemoryStoryCampaignCampaign, Zelvin::DTO::Bytes,
    Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCampaignCampaign>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCampaignCampaign>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t,
                                                              DTO::DTOMemoryStoryCampaignCampaign>;
extern template ::DTO::DTOMemoryStoryCampaignCampaign Zelvin::DTO::BinaryUtil::BytesToObject<
    ::DTO::DTOMemoryStoryCampaignCampaign>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<
    ::DTO::DTOMemoryStoryCampaignCampaign>(const ::DTO::DTOMemoryStoryCampaignCampaign&);
