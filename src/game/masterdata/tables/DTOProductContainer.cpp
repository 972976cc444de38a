/*
 * Generates the template code behind the DTOProduct container, with one definition for each extern
 * template line in its header.
 */
#include "masterdata/tables/DTOProductContainer.h"

// The extern declarations must come before these definitions in the translation unit, which the
// include above takes care of.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOProduct>;
template class Zelvin::DTO::BinaryParser<DTO::DTOProduct>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOProduct, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOProduct>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOProduct>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOProduct>;
template ::DTO::DTOProduct Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOProduct>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOProduct>(
    const ::DTO::DTOProduct&);
