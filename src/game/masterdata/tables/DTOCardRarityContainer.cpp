#include "masterdata/tables/DTOCardRarityContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardRarity>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardRarity>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardRarity, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardRarity>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardRarity>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardRarity>;
