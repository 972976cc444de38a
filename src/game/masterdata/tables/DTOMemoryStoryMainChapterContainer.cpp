#include "masterdata/tables/DTOMemoryStoryMainChapterContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryMainChapter>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryMainChapter>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryMainChapter, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryMainChapter>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryMainChapter>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryMainChapter>;
template ::DTO::DTOMemoryStoryMainChapter
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryMainChapter>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryMainChapter>(
    const ::DTO::DTOMemoryStoryMainChapter&);
