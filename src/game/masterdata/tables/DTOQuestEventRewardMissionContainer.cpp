#include "masterdata/tables/DTOQuestEventRewardMissionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventRewardMission>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardMission>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventRewardMission, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardMission>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventRewardMission>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventRewardMission>;
