/*
 * Provides the compiled template members for the DTOProfileLastname container, matching the
 * header's extern template list entry by entry.
 */
#include "masterdata/tables/DTOProfileLastnameContainer.h"

// Removing one of these definitions while its extern line stays in the header can leave including
// files with an unresolved symbol at link time.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOProfileLastname>;
template class Zelvin::DTO::BinaryParser<DTO::DTOProfileLastname>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOProfileLastname, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOProfileLastname>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOProfileLastname>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOProfileLastname>;
template ::DTO::DTOProfileLastname Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOProfileLastname>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOProfileLastname>(
    const ::DTO::DTOProfileLastname&);
