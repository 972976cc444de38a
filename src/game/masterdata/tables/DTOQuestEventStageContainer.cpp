/*
 * Provides the one set of compiled template code for the quest event stage table, matching the
 * extern declarations in its header.
 */
#include "masterdata/tables/DTOQuestEventStageContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventStage>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventStage>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventStage, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestEventStage>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventStage>;
// Compiles the container's non-template members even if nothing calls them, so a record change
// that breaks one fails here.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventStage>;
template ::DTO::DTOQuestEventStage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventStage>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventStage>(
    const ::DTO::DTOQuestEventStage&);
