#pragma once

#include <cstdint>

#include "masterdata/records/DTOCampaignPresent.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCampaignPresentContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCampaignPresent> {
public:
    DTOCampaignPresentContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCampaignPresentContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCampaignPresent>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCampaignPresent>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCampaignPresent, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCampaignPresent>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCampaignPresent>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCampaignPresent>;
