/*
 * Names the container for DTOProfileFirstname records with std::int32_t keys, and pairs it with
 * extern template lines that leave code generation to one .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOProfileFirstname.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// This class is not a template, so it needs no instantiation entry; only the templates beneath it
// do.
class DTOProfileFirstnameContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOProfileFirstname> {
public:
    DTOProfileFirstnameContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOProfileFirstnameContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOProfileFirstname>;
// BinaryParser depends on the record type alone, so a change of key type leaves this line as it is
// but affects the keyed ones around it.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOProfileFirstname>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOProfileFirstname, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOProfileFirstname>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOProfileFirstname>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOProfileFirstname>;
extern template ::DTO::DTOProfileFirstname Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOProfileFirstname>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOProfileFirstname>(
    const ::DTO::DTOProfileFirstname&);
