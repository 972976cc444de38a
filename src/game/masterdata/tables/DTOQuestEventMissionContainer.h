/*
 * Offers a std::int32_t-keyed container type for DTOQuestEventMission and switches off implicit
 * generation of its template members wherever the header is included.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestEventMission.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The class body stays this small because the record type is passed to the base as a template
// argument.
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
// A byte span does not own its data, so the caller must keep the buffer alive for the duration of
// the call.
extern template ::DTO::DTOQuestEventMission
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventMission>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventMission>(
    const ::DTO::DTOQuestEventMission&);
