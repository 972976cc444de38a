#include "masterdata/tables/DTOShopDirectContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOShopDirect>;
template class Zelvin::DTO::BinaryParser<DTO::DTOShopDirect>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOShopDirect, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOShopDirect>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOShopDirect>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOShopDirect>;
