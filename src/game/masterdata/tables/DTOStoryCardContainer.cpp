#include "masterdata/tables/DTOStoryCardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryCard>;
template class Zelvin::DTO::BinaryParser<DTO::DTOStoryCard>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryCard, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOStoryCard>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryCard>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryCard>;
template ::DTO::DTOStoryCard Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryCard>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryCard>(
    const ::DTO::DTOStoryCard&);
