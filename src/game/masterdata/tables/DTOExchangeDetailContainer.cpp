/*
 * Produces the object code for the templates used by the int32-keyed DTOExchangeDetail table.
 */
#include "masterdata/tables/DTOExchangeDetailContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOExchangeDetail>;
template class Zelvin::DTO::BinaryParser<DTO::DTOExchangeDetail>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOExchangeDetail, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOExchangeDetail>>;
// The container is listed in its own right because explicit instantiation of a derived class
// leaves out the members of its bases.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOExchangeDetail>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOExchangeDetail>;
template ::DTO::DTOExchangeDetail Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOExchangeDetail>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOExchangeDetail>(
    const ::DTO::DTOExchangeDetail&);
