/*
 * Turns the shared table templates into linkable code for the DTOCardLevel record.
 */
#include "masterdata/tables/DTOCardLevelContainer.h"

// The full definition of DTOCardLevel is needed at this point, and it arrives through the
// container header, which includes the record's header.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardLevel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardLevel>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardLevel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardLevel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardLevel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardLevel>;
template ::DTO::DTOCardLevel Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardLevel>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardLevel>(
    const ::DTO::DTOCardLevel&);
