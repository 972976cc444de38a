/*
 * Provides a named int32-keyed table for DTOCampaign and keeps its template code from being
 * generated again in including files.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCampaign.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCampaignContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCampaign> {
public:
    // Defaulting works only while the base can be default constructed; otherwise this constructor
    // becomes deleted and creating a table fails to compile.
    DTOCampaignContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCampaignContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCampaign>;
// To stop instantiating a template here, remove both this declaration and its partner in the .cpp.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCampaign>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCampaign, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCampaign>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCampaign>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCampaign>;
extern template ::DTO::DTOCampaign Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCampaign>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCampaign>(
    const ::DTO::DTOCampaign&);
