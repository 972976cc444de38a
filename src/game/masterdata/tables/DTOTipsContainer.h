/*
 * Declares the int32-keyed table of DTOTips records and leaves its template code to be compiled in
 * one place.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTips.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A derived class rather than an alias, so it is a type separate from its base in overloads and
// specialisations.
class DTOTipsContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTips> {
public:
    DTOTipsContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTipsContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTips>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTips>;
// The payload is Bytes and the parser is the binary one; both arguments are part of the type and
// must match the .cpp.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTips, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTips>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTips>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTips>;
extern template ::DTO::DTOTips Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTips>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTips>(
    const ::DTO::DTOTips&);
