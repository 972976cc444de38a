#include "masterdata/tables/DTOExchangeDetailContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOExchangeDetail>;
template class Zelvin::DTO::BinaryParser<DTO::DTOExchangeDetail>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOExchangeDetail, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOExchangeDetail>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOExchangeDetail>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOExchangeDetail>;
