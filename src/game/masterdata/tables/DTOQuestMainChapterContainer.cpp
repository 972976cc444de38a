/*
 * Generates the template code for the quest main chapter table, so that other units can refer to
 * it through the header's extern declarations.
 */
#include "masterdata/tables/DTOQuestMainChapterContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainChapter>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainChapter>;
// Bytes and the parser must be spelled as in the header; other arguments would instantiate a
// different type and leave the declared one undefined.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainChapter, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestMainChapter>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainChapter>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainChapter>;
template ::DTO::DTOQuestMainChapter Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainChapter>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainChapter>(
    const ::DTO::DTOQuestMainChapter&);
