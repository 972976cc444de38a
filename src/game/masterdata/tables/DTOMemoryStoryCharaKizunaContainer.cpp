#include "masterdata/tables/DTOMemoryStoryCharaKizunaContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaKizuna>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaKizuna>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
template ::DTO::DTOMemoryStoryCharaKizuna
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryCharaKizuna>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryCharaKizuna>(
    const ::DTO::DTOMemoryStoryCharaKizuna&);
