#pragma once

#include <cstdint>

#include "masterdata/records/DTOQuestTutorialTalk.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOQuestTutorialTalkContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestTutorialTalk> {
public:
    DTOQuestTutorialTalkContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestTutorialTalkContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorialTalk>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalk>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorialTalk, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalk>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorialTalk>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorialTalk>;
