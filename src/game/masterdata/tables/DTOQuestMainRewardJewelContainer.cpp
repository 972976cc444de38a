#include "masterdata/tables/DTOQuestMainRewardJewelContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainRewardJewel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardJewel>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainRewardJewel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardJewel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainRewardJewel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainRewardJewel>;
