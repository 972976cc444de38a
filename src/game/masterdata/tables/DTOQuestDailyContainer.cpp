/*
 * Generates the DTOQuestDaily container code in one translation unit, covering both the class
 * templates and the two byte conversion functions.
 */
#include "masterdata/tables/DTOQuestDailyContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDaily>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDaily>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDaily, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestDaily>>;
// Key and record types must be the same as in the header's extern line, or this defines an
// unrelated specialization.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDaily>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDaily>;
template ::DTO::DTOQuestDaily Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDaily>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDaily>(
    const ::DTO::DTOQuestDaily&);
