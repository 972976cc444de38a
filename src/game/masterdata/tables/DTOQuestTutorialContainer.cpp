/*
 * Provides the compiled template code that users of the quest tutorial table link against.
 */
#include "masterdata/tables/DTOQuestTutorialContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorial>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorial>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorial, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorial>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorial>;
// Non-template members are compiled here whether or not they are called, so the record must
// support what those member bodies do with it.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorial>;
template ::DTO::DTOQuestTutorial Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestTutorial>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestTutorial>(
    const ::DTO::DTOQuestTutorial&);
