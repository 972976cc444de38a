/*
 * Declares a container of DTOProfileLastname records keyed by std::int32_t and points its template
 * code at a single translation unit, so including files reference the members instead of
 * generating them.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOProfileLastname.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The key type chosen here is repeated in the four keyed extern lines below and in the .cpp, so
// all of them have to change together.
class DTOProfileLastnameContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOProfileLastname> {
public:
    // Base constructors are not inherited, so a container is created through this argument-free
    // one.
    DTOProfileLastnameContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOProfileLastnameContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOProfileLastname>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOProfileLastname>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOProfileLastname, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOProfileLastname>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOProfileLastname>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOProfileLastname>;
extern template ::DTO::DTOProfileLastname Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOProfileLastname>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOProfileLastname>(
    const ::DTO::DTOProfileLastname&);
