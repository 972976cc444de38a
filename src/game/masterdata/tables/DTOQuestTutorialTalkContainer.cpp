/*
 * Instantiates the templates for the quest tutorial talk table in this unit, backing the extern
 * declarations in its header.
 */
#include "masterdata/tables/DTOQuestTutorialTalkContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorialTalk>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalk>;
// The container is tied to one parser type through its last argument, and that parser's own
// members are emitted by the BinaryParser line, not by this one.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorialTalk, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalk>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorialTalk>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorialTalk>;
template ::DTO::DTOQuestTutorialTalk Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestTutorialTalk>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestTutorialTalk>(
    const ::DTO::DTOQuestTutorialTalk&);
