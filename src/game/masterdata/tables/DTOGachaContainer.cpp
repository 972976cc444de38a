#include "masterdata/tables/DTOGachaContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGacha>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGacha>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGacha, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGacha>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGacha>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGacha>;
template ::DTO::DTOGacha Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGacha>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGacha>(const ::DTO::DTOGacha&);
