#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOStoryEventMaster.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOStoryEventMasterContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOStoryEventMaster> {
public:
    DTOStoryEventMasterContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOStoryEventMasterContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryEventMaster>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOStoryEventMaster>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryEventMaster, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOStoryEventMaster>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryEventMaster>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryEventMaster>;
extern template ::DTO::DTOStoryEventMaster Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryEventMaster>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryEventMaster>(
    const ::DTO::DTOStoryEventMaster&);
