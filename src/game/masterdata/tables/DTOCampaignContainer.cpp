/*
 * Generates the DTOCampaign versions of the shared table templates for the rest of the program to
 * link against.
 */
#include "masterdata/tables/DTOCampaignContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCampaign>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCampaign>;
// The parser is part of the specialization's identity: change it here and not in the header, and
// the extern declaration has no definition.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCampaign, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCampaign>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCampaign>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCampaign>;
template ::DTO::DTOCampaign Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCampaign>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCampaign>(
    const ::DTO::DTOCampaign&);
