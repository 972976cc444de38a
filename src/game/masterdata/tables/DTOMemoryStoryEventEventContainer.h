#pragma once

#include <cstdint>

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
