#pragma once

#include <cstdint>

#include "masterdata/records/DTOQuestDailyTalkTitle.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOQuestDailyTalkTitleContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestDailyTalkTitle> {
public:
    DTOQuestDailyTalkTitleContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestDailyTalkTitleContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalkTitle>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalkTitle>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
