#include "masterdata/tables/DTOMemoryMovieContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryMovie>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovie>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryMovie, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovie>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryMovie>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryMovie>;
template ::DTO::DTOMemoryMovie Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryMovie>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryMovie>(
    const ::DTO::DTOMemoryMovie&);
