#include "masterdata/tables/DTOTreasureStoryBeforeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureStoryBefore>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryBefore>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureStoryBefore, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryBefore>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureStoryBefore>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureStoryBefore>;
