/*
 * Emits the shared template code for the quest main talk title table, matching what its header
 * declares extern.
 */
#include "masterdata/tables/DTOQuestMainTalkTitleContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainTalkTitle>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainTalkTitle>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainTalkTitle, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestMainTalkTitle>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainTalkTitle>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainTalkTitle>;
template ::DTO::DTOQuestMainTalkTitle Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainTalkTitle>(
    std::span<const std::uint8_t>);
// Inside the parameter list DTO alone would resolve to Zelvin::DTO, since lookup begins in
// BinaryUtil's scope; the leading :: names the record's own namespace.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainTalkTitle>(
    const ::DTO::DTOQuestMainTalkTitle&);
