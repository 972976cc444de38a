/*
 * Declares the int32-keyed DTOEventSpecialType table and leaves the bodies of its templates to a
 * single object file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventSpecialType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A separate class, not an alias, so it can be forward-declared by name without pulling in the
// container templates.
class DTOEventSpecialTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventSpecialType> {
public:
    DTOEventSpecialTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventSpecialTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventSpecialType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventSpecialType>;
// Names the raw type and the parser explicitly, because both are part of the specialization's
// identity and must match the definition.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventSpecialType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOEventSpecialType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventSpecialType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventSpecialType>;
extern template ::DTO::DTOEventSpecialType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventSpecialType>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventSpecialType>(
    const ::DTO::DTOEventSpecialType&);
