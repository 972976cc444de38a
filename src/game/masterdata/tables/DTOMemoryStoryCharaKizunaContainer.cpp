#include "masterdata/tables/DTOMemoryStoryCharaKizunaContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaKizuna>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaKizuna>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
