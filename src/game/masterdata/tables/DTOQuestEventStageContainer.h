/*
 * Declares the quest event stage table, keyed by 32-bit integers and holding DTOQuestEventStage
 * records, with its template code kept out of including units.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestEventStage.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Only the record type sets this table apart from its siblings; storage, lookup and loading
// behaviour belong to the base templates.
class DTOQuestEventStageContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestEventStage> {
public:
    DTOQuestEventStageContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestEventStageContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventStage>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventStage>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventStage, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestEventStage>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventStage>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventStage>;
// The function template needs its own declaration, because the class lines do not cover it. The
// span does not own its bytes, so the buffer must stay alive during the call.
extern template ::DTO::DTOQuestEventStage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventStage>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventStage>(
    const ::DTO::DTOQuestEventStage&);
