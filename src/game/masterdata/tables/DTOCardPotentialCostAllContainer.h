/*
 * Declares the int32-keyed DTOCardPotentialCostAll table and marks its templates as compiled in
 * another translation unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardPotentialCostAll.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Only the record type sets this base apart from those of the other cost tables, yet that makes
// them unrelated classes that cannot be swapped.
class DTOCardPotentialCostAllContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardPotentialCostAll> {
public:
    DTOCardPotentialCostAllContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardPotentialCostAllContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardPotentialCostAll>;
// An extern template line still leaves the compiler free to inline members that are inline
// functions.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostAll>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardPotentialCostAll,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostAll>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardPotentialCostAll>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardPotentialCostAll>;
extern template ::DTO::DTOCardPotentialCostAll
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardPotentialCostAll>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardPotentialCostAll>(
    const ::DTO::DTOCardPotentialCostAll&);
