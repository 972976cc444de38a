/*
 * Introduces the int32-keyed table for DTOCampaignType and points users of its templates to the
 * code built in the .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCampaignType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Being an ordinary class and not a template, this type needs no instantiation line itself; only
// the templates beneath it do.
class DTOCampaignTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCampaignType> {
public:
    DTOCampaignTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCampaignTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCampaignType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCampaignType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCampaignType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCampaignType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCampaignType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCampaignType>;
extern template ::DTO::DTOCampaignType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCampaignType>(
    std::span<const std::uint8_t>);
// Must agree with the .cpp in return type, parameter and template argument, or the two lines name
// different things.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCampaignType>(
    const ::DTO::DTOCampaignType&);
