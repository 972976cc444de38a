/*
 * Generates the member code of the DTOQuestEventMission container templates and the record's two
 * conversion functions, as its header declares.
 */
#include "masterdata/tables/DTOQuestEventMissionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventMission>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventMission>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventMission, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestEventMission>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventMission>;
// Instantiating the base here serves the derived container too, because the derived class adds
// only a defaulted constructor.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventMission>;
template ::DTO::DTOQuestEventMission Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventMission>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventMission>(
    const ::DTO::DTOQuestEventMission&);
