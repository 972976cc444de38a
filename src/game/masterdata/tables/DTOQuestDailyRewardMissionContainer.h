/*
 * Makes a std::int32_t-keyed container type available for DTOQuestDailyRewardMission and keeps its
 * template code out of the files that include it. The .cpp with the same name carries the matching
 * definitions.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestDailyRewardMission.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// To use another key type, change the base here, the keyed extern lines below and their
// definitions in the .cpp.
class DTOQuestDailyRewardMissionContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestDailyRewardMission> {
public:
    DTOQuestDailyRewardMissionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestDailyRewardMissionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyRewardMission>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardMission>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyRewardMission,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardMission>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyRewardMission>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyRewardMission>;
extern template ::DTO::DTOQuestDailyRewardMission
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyRewardMission>(std::span<const std::uint8_t>);
// Reads the record through a const reference and returns a new Bytes value, the reverse direction
// of BytesToObject above.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyRewardMission>(
    const ::DTO::DTOQuestDailyRewardMission&);
