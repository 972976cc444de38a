/*
 * Gives the quest main talk table its compiled template code, to which the extern declarations in
 * the header refer.
 */
#include "masterdata/tables/DTOQuestMainTalkContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainTalk>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainTalk>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainTalk, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestMainTalk>>;
// Listed separately from MasterDataContainer because explicit instantiation does not spread to
// related class templates.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainTalk>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainTalk>;
template ::DTO::DTOQuestMainTalk Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainTalk>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainTalk>(
    const ::DTO::DTOQuestMainTalk&);
