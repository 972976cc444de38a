#include "masterdata/tables/DTOMemoryStoryEventEventContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryEventEvent>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryEventEvent>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
