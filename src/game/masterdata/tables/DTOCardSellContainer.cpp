#include "masterdata/tables/DTOCardSellContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSell>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardSell>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSell, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardSell>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSell>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSell>;
