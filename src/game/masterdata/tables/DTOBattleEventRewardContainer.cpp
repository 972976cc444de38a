#include "masterdata/tables/DTOBattleEventRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleEventReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventReward>;
