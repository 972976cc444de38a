/*
 * Generates the code for the templates that the quest tutorial chapter table rests on, once for
 * the whole program.
 */
#include "masterdata/tables/DTOQuestTutorialChapterContainer.h"

// A second explicit instantiation definition of the same specialisation elsewhere would break the
// one-definition rule, so other units should rely on the header's extern form.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorialChapter>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialChapter>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorialChapter, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialChapter>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorialChapter>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorialChapter>;
template ::DTO::DTOQuestTutorialChapter
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestTutorialChapter>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestTutorialChapter>(
    const ::DTO::DTOQuestTutorialChapter&);
