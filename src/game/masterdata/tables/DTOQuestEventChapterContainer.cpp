#include "masterdata/tables/DTOQuestEventChapterContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventChapter>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventChapter>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventChapter, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestEventChapter>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventChapter>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventChapter>;
