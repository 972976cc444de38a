#include "masterdata/tables/DTOStoryContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStory>;
template class Zelvin::DTO::BinaryParser<DTO::DTOStory>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStory, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOStory>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStory>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStory>;
template ::DTO::DTOStory Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStory>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStory>(const ::DTO::DTOStory&);
