/*
 * Declares the int32-keyed DTOCampaignPresent table type along with the template specializations
 * it shares across the program.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCampaignPresent.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Public inheritance lets this table be passed wherever a reference to its MasterDataContainer
// base is expected, without a cast.
class DTOCampaignPresentContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCampaignPresent> {
public:
    DTOCampaignPresentContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCampaignPresentContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCampaignPresent>;
// These declarations stand outside namespace DTO because an explicit instantiation must appear in
// a namespace that encloses its template.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCampaignPresent>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCampaignPresent, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCampaignPresent>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCampaignPresent>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCampaignPresent>;
extern template ::DTO::DTOCampaignPresent Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCampaignPresent>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCampaignPresent>(
    const ::DTO::DTOCampaignPresent&);
