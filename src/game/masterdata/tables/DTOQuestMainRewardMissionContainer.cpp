/*
 * Compiles the templates behind the quest main reward mission table here, so units including the
 * header need not do so.
 */
#include "masterdata/tables/DTOQuestMainRewardMissionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainRewardMission>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardMission>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainRewardMission, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardMission>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainRewardMission>;
// This line covers members that MasterDataContainer itself declares; inherited ones are emitted by
// the lines for the other classes, which is why those cannot be dropped as redundant.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainRewardMission>;
template ::DTO::DTOQuestMainRewardMission
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainRewardMission>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainRewardMission>(
    const ::DTO::DTOQuestMainRewardMission&);
