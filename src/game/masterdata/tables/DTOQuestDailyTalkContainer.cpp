/*
 * Supplies the compiled template code for the DTOQuestDailyTalk container that files including its
 * header expect to find at link time.
 */
#include "masterdata/tables/DTOQuestDailyTalkContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyTalk>;
// The parser is instantiated on its own because naming it as an argument of DTOContainer does not
// compile its members.
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalk>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyTalk, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalk>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyTalk>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyTalk>;
template ::DTO::DTOQuestDailyTalk Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyTalk>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyTalk>(
    const ::DTO::DTOQuestDailyTalk&);
