#include "masterdata/tables/DTOStoryKizunaContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryKizuna>;
template class Zelvin::DTO::BinaryParser<DTO::DTOStoryKizuna>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryKizuna, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOStoryKizuna>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryKizuna>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryKizuna>;
template ::DTO::DTOStoryKizuna Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryKizuna>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryKizuna>(
    const ::DTO::DTOStoryKizuna&);
