/*
 * Declares the quest event reward mission table, which maps 32-bit integer keys to
 * DTOQuestEventRewardMission records, and defers its template code to a single translation unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestEventRewardMission.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds no fields or methods to the base beyond the defaulted constructor, so a new table starts in
// whatever state the base constructor sets up.
class DTOQuestEventRewardMissionContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestEventRewardMission> {
public:
    DTOQuestEventRewardMissionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestEventRewardMissionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventRewardMission>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardMission>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventRewardMission,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardMission>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventRewardMission>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventRewardMission>;
extern template ::DTO::DTOQuestEventRewardMission
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventRewardMission>(std::span<const std::uint8_t>);
// Names in this parameter list are looked up inside Zelvin::DTO::BinaryUtil, where a plain DTO
// would find Zelvin::DTO. The leading :: selects the global namespace that holds the record.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventRewardMission>(
    const ::DTO::DTOQuestEventRewardMission&);
