/*
 * Emits the template code for the quest main mission table once, serving the units that include
 * its header.
 */
#include "masterdata/tables/DTOQuestMainMissionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainMission>;
// Member bodies must be visible through the includes at this point, since a member that is only
// declared cannot be instantiated here and would stay undefined.
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainMission>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainMission, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestMainMission>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainMission>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainMission>;
template ::DTO::DTOQuestMainMission Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainMission>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainMission>(
    const ::DTO::DTOQuestMainMission&);
