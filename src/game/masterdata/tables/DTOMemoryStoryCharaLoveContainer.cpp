#include "masterdata/tables/DTOMemoryStoryCharaLoveContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCharaLove>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaLove>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryCharaLove, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaLove>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCharaLove>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryCharaLove>;
template ::DTO::DTOMemoryStoryCharaLove
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryCharaLove>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryCharaLove>(
    const ::DTO::DTOMemoryStoryCharaLove&);
