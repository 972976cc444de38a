/*
 * Sets up the int32-keyed table type for DTOCardPotentialCostNormal and the extern declarations
 * that go with it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardPotentialCostNormal.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCardPotentialCostNormalContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardPotentialCostNormal> {
public:
    // Under C++20 rules a declared constructor, even a defaulted one, keeps the class from being
    // an aggregate, so braces cannot fill in the base directly.
    DTOCardPotentialCostNormalContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardPotentialCostNormalContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardPotentialCostNormal>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostNormal>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardPotentialCostNormal,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostNormal>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardPotentialCostNormal>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardPotentialCostNormal>;
// The conversion functions need their own extern lines, because they are function templates
// separate from the container classes.
extern template ::DTO::DTOCardPotentialCostNormal
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardPotentialCostNormal>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardPotentialCostNormal>(
    const ::DTO::DTOCardPotentialCostNormal&);
