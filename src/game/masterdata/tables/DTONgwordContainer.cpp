#include "masterdata/tables/DTONgwordContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTONgword>;
template class Zelvin::DTO::BinaryParser<DTO::DTONgword>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTONgword, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTONgword>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTONgword>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTONgword>;
