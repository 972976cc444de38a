#include "masterdata/tables/DTOCharaConciergeQuestContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeQuest>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuest>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeQuest, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuest>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeQuest>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeQuest>;
