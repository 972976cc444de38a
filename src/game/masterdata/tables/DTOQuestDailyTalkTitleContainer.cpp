/*
 * Instantiates, in one place, the container templates and byte conversion functions for
 * DTOQuestDailyTalkTitle that the header declares extern.
 */
#include "masterdata/tables/DTOQuestDailyTalkTitleContainer.h"

// Compile errors from a DTOQuestDailyTalkTitle that lacks an operation these templates need can
// surface here, even when no caller uses it.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalkTitle>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalkTitle>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
template ::DTO::DTOQuestDailyTalkTitle Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyTalkTitle>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyTalkTitle>(
    const ::DTO::DTOQuestDailyTalkTitle&);
