#include "masterdata/tables/DTORankingContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTORanking>;
template class Zelvin::DTO::BinaryParser<DTO::DTORanking>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTORanking, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTORanking>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTORanking>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTORanking>;
