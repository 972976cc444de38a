#include "masterdata/tables/DTOPointContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOPoint>;
template class Zelvin::DTO::BinaryParser<DTO::DTOPoint>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOPoint, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOPoint>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOPoint>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOPoint>;
