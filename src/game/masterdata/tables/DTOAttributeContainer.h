/*
 * Gives the attribute table its own container type and keeps its templates from being instantiated
 * again in every including unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOAttribute.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds no data or behaviour to the base template; a change to how the table works belongs there
// and reaches the other tables too.
class DTOAttributeContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOAttribute> {
public:
    DTOAttributeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOAttributeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOAttribute>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOAttribute>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOAttribute, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOAttribute>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOAttribute>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOAttribute>;
extern template ::DTO::DTOAttribute Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOAttribute>(
    std::span<const std::uint8_t>);
// The parameter needs the leading ::, because names after the qualified function name are looked
// up inside Zelvin::DTO first.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOAttribute>(
    const ::DTO::DTOAttribute&);
