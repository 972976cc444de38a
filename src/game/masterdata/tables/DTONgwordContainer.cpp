#include "masterdata/tables/DTONgwordContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTONgword>;
template class Zelvin::DTO::BinaryParser<DTO::DTONgword>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTONgword, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTONgword>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTONgword>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTONgword>;
template ::DTO::DTONgword Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTONgword>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTONgword>(const ::DTO::DTONgword&);
