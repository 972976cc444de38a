#include "masterdata/tables/DTOCampaignTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCampaignType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCampaignType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCampaignType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCampaignType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCampaignType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCampaignType>;
