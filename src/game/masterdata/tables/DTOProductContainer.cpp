#include "masterdata/tables/DTOProductContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOProduct>;
template class Zelvin::DTO::BinaryParser<DTO::DTOProduct>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOProduct, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOProduct>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOProduct>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOProduct>;
