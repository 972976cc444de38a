#include "masterdata/tables/DTOMemoryMovieContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryMovie>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovie>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryMovie, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovie>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryMovie>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryMovie>;
