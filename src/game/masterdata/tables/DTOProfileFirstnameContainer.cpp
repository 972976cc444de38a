/*
 * Holds the single set of explicit instantiations that the DTOProfileFirstname container header
 * promises, so other files can link against them.
 */
#include "masterdata/tables/DTOProfileFirstnameContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOProfileFirstname>;
template class Zelvin::DTO::BinaryParser<DTO::DTOProfileFirstname>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOProfileFirstname, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOProfileFirstname>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOProfileFirstname>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOProfileFirstname>;
// Takes a read-only, non-owning view of bytes and returns the record by value, so the record type
// must be complete here.
template ::DTO::DTOProfileFirstname Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOProfileFirstname>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOProfileFirstname>(
    const ::DTO::DTOProfileFirstname&);
