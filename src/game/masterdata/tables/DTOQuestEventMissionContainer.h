#pragma once

#include <cstdint>

#include "masterdata/records/DTOQuestEventMission.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOQuestEventMissionContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestEventMission> {
public:
    DTOQuestEventMissionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestEventMissionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventMission>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventMission>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventMission, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestEventMission>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventMission>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventMission>;
