#include "masterdata/tables/DTOMemoryStoryMainMainContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryMainMain>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryMainMain>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryMainMain, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryMainMain>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryMainMain>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryMainMain>;
template ::DTO::DTOMemoryStoryMainMain Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryMainMain>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryMainMain>(
    const ::DTO::DTOMemoryStoryMainMain&);
