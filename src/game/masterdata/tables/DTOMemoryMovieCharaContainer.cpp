#include "masterdata/tables/DTOMemoryMovieCharaContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryMovieChara>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovieChara>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryMovieChara, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovieChara>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryMovieChara>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryMovieChara>;
template ::DTO::DTOMemoryMovieChara Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryMovieChara>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryMovieChara>(
    const ::DTO::DTOMemoryMovieChara&);
