#include "masterdata/tables/DTOSerialContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSerial>;
template class Zelvin::DTO::BinaryParser<DTO::DTOSerial>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSerial, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOSerial>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSerial>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSerial>;
template ::DTO::DTOSerial Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSerial>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSerial>(const ::DTO::DTOSerial&);
