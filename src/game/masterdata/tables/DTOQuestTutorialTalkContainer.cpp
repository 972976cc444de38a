#include "masterdata/tables/DTOQuestTutorialTalkContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorialTalk>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalk>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorialTalk, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalk>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorialTalk>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorialTalk>;
