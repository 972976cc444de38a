/*
 * Supplies the single compiled copy of the DTOCampaignType table templates that the header
 * promises.
 */
#include "masterdata/tables/DTOCampaignTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCampaignType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCampaignType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCampaignType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCampaignType>>;
// A second explicit instantiation definition of the same specialization elsewhere in the program
// would break the one-definition rule.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCampaignType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCampaignType>;
template ::DTO::DTOCampaignType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCampaignType>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCampaignType>(
    const ::DTO::DTOCampaignType&);
