#include "masterdata/tables/DTOMemoryStoryEventEventContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryEventEvent>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryEventEvent>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryEventEvent>;
template ::DTO::DTOMemoryStoryEventEvent
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryEventEvent>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryEventEvent>(
    const ::DTO::DTOMemoryStoryEventEvent&);
