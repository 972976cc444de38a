#include "masterdata/tables/DTOStoryContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStory>;
template class Zelvin::DTO::BinaryParser<DTO::DTOStory>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStory, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOStory>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStory>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStory>;
