#include "masterdata/tables/DTOTipsContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTips>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTips>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTips, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTips>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTips>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTips>;
