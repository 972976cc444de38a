#include "masterdata/tables/DTOMemoryStoryCampaignCampaignContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCampaignCampaign>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCampaignCampaign>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryCampaignCampaign,
                                         Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCampaignCampaign>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCampaignCampaign>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryCampaignCampaign>;
template ::DTO::DTOMemoryStoryCampaignCampaign Zelvin::DTO::BinaryUtil::BytesToObject<
    ::DTO::DTOMemoryStoryCampaignCampaign>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryCampaignCampaign>(
    const ::DTO::DTOMemoryStoryCampaignCampaign&);
