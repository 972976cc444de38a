#include "masterdata/tables/DTOTreasureRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureReward>;
