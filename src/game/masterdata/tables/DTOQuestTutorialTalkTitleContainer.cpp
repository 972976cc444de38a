/*
 * Emits the template code for the quest tutorial talk title table, so including units refer to it
 * rather than build it.
 */
#include "masterdata/tables/DTOQuestTutorialTalkTitleContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorialTalkTitle>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalkTitle>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorialTalkTitle, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalkTitle>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorialTalkTitle>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorialTalkTitle>;
// The result type and the template argument name the same record; both change together if this
// pattern is copied for another table, as does the matching extern line.
template ::DTO::DTOQuestTutorialTalkTitle
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestTutorialTalkTitle>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestTutorialTalkTitle>(
    const ::DTO::DTOQuestTutorialTalkTitle&);
