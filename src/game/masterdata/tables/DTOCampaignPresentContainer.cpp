/*
 * Compiles the table, parser and byte conversion templates for the DTOCampaignPresent record.
 */
#include "masterdata/tables/DTOCampaignPresentContainer.h"

// The include has to come first, because a definition must follow the extern declaration of the
// same specialization when both are in one translation unit.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCampaignPresent>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCampaignPresent>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCampaignPresent, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCampaignPresent>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCampaignPresent>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCampaignPresent>;
template ::DTO::DTOCampaignPresent Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCampaignPresent>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCampaignPresent>(
    const ::DTO::DTOCampaignPresent&);
