#include "masterdata/tables/DTOMemoryStoryCharaCardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCharaCard>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaCard>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryCharaCard, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaCard>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCharaCard>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryCharaCard>;
template ::DTO::DTOMemoryStoryCharaCard
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryCharaCard>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryCharaCard>(
    const ::DTO::DTOMemoryStoryCharaCard&);
