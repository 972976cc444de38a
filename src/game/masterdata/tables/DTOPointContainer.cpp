#include "masterdata/tables/DTOPointContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOPoint>;
template class Zelvin::DTO::BinaryParser<DTO::DTOPoint>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOPoint, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOPoint>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOPoint>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOPoint>;
template ::DTO::DTOPoint Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOPoint>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOPoint>(const ::DTO::DTOPoint&);
