/*
 * Provides the single compiled copy of the attribute table's container, parser and byte
 * conversions.
 */
#include "masterdata/tables/DTOAttributeContainer.h"

// These definitions have to come after the extern declarations of the same templates, an order
// that including the header first ensures.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOAttribute>;
template class Zelvin::DTO::BinaryParser<DTO::DTOAttribute>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOAttribute, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOAttribute>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOAttribute>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOAttribute>;
template ::DTO::DTOAttribute Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOAttribute>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOAttribute>(
    const ::DTO::DTOAttribute&);
