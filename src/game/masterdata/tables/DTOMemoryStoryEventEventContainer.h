#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryStoryEventEvent.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryStoryEventEventContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryStoryEventEvent> {
public:
    DTOMemoryStoryEventEventContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryStoryEventEventContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryEventEvent>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryEventEvent>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
extern template ::DTO::DTOMemoryStoryEventEvent
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryEventEvent>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryEventEvent>(
    const ::DTO::DTOMemoryStoryEventEvent&);
