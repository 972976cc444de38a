/*
 * Defines the instantiations announced by the DTOQuestDailyMission container header, so its users
 * link to this one set of template members.
 */
#include "masterdata/tables/DTOQuestDailyMissionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyMission>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyMission>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyMission, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyMission>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyMission>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyMission>;
// BytesToObject and ObjectToBytes are function templates, so they are instantiated by signature,
// and the parameter types must match the templates exactly.
template ::DTO::DTOQuestDailyMission Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyMission>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyMission>(
    const ::DTO::DTOQuestDailyMission&);
