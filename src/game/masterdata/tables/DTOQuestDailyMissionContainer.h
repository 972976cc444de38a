/*
 * Introduces the DTOQuestDailyMission container, keyed by std::int32_t, together with the extern
 * template declarations that move its member code into one .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestDailyMission.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The base is fixed to a single key and record type, so code that takes this class needs no
// template parameters.
class DTOQuestDailyMissionContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestDailyMission> {
public:
    DTOQuestDailyMissionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestDailyMissionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyMission>;
// A template added to this list also needs a definition in the .cpp, otherwise calls to its
// members may fail to link.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyMission>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyMission, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyMission>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyMission>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyMission>;
extern template ::DTO::DTOQuestDailyMission
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyMission>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyMission>(
    const ::DTO::DTOQuestDailyMission&);
