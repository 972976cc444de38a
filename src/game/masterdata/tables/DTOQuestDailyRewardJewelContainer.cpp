#include "masterdata/tables/DTOQuestDailyRewardJewelContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardJewel>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardJewel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
