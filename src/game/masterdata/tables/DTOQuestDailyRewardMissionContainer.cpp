/*
 * Builds the explicit instantiations for the DTOQuestDailyRewardMission container, the counterpart
 * of the extern template list in its header.
 */
#include "masterdata/tables/DTOQuestDailyRewardMissionContainer.h"

// Template bodies must be visible at this point, since an explicit instantiation can only compile
// members whose definitions it can see.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyRewardMission>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardMission>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyRewardMission, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardMission>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyRewardMission>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyRewardMission>;
template ::DTO::DTOQuestDailyRewardMission
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyRewardMission>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyRewardMission>(
    const ::DTO::DTOQuestDailyRewardMission&);
