#pragma once

#include <cstdint>

#include "masterdata/records/DTOQuestMainRewardMission.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOQuestMainRewardMissionContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestMainRewardMission> {
public:
    DTOQuestMainRewardMissionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestMainRewardMissionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainRewardMission>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardMission>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainRewardMission,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardMission>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainRewardMission>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainRewardMission>;
