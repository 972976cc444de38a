#include "masterdata/tables/DTOGachaCommonContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaCommon>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaCommon>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaCommon, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaCommon>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaCommon>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaCommon>;
