/*
 * Declares the quest main mission table, with 32-bit integer keys and DTOQuestMainMission records,
 * and keeps including units from generating its template code.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestMainMission.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The table type exists to fix the key and record arguments of the base; it introduces no state
// that would need its own copying or cleanup.
class DTOQuestMainMissionContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestMainMission> {
public:
    DTOQuestMainMissionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestMainMissionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainMission>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainMission>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainMission, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestMainMission>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainMission>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainMission>;
extern template ::DTO::DTOQuestMainMission Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainMission>(
    std::span<const std::uint8_t>);
// The :: before DTO matters in the parameter list: lookup there starts inside
// Zelvin::DTO::BinaryUtil, so an unqualified DTO would mean Zelvin::DTO.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainMission>(
    const ::DTO::DTOQuestMainMission&);
