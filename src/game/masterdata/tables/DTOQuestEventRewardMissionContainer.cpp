/*
 * Emits the template code for the quest event reward mission table, which units including the
 * header link against instead of generating their own.
 */
#include "masterdata/tables/DTOQuestEventRewardMissionContainer.h"

// Instantiating a class explicitly does not do the same for its bases or for other templates it
// uses, so each layer gets its own line.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventRewardMission>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardMission>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventRewardMission, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardMission>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventRewardMission>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventRewardMission>;
template ::DTO::DTOQuestEventRewardMission
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventRewardMission>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventRewardMission>(
    const ::DTO::DTOQuestEventRewardMission&);
