/*
 * Declares the quest main reward mission table, mapping 32-bit integer keys to
 * DTOQuestMainRewardMission records, and moves the cost of instantiating its templates into one
 * unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestMainRewardMission.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The defaulted constructor takes no arguments, so creating a table passes no data to it; filling
// it is left to what the base offers.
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
// Returns the record by value from a borrowed view of bytes. The leading :: keeps DTO from being
// confused with the nested Zelvin::DTO namespace.
extern template ::DTO::DTOQuestMainRewardMission
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainRewardMission>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainRewardMission>(
    const ::DTO::DTOQuestMainRewardMission&);
