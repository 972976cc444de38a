#include "masterdata/tables/DTOMemoryMovieCommonContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryMovieCommon>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovieCommon>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryMovieCommon, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovieCommon>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryMovieCommon>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryMovieCommon>;
template ::DTO::DTOMemoryMovieCommon Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryMovieCommon>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryMovieCommon>(
    const ::DTO::DTOMemoryMovieCommon&);
