/*
 * Declares the int32-keyed DTOEventLoginBonus table together with the extern list that keeps its
 * template code in one object file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventLoginBonus.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Being a distinct type, it can be told apart from other int32-keyed tables in overloads and
// signatures, though it adds no state.
class DTOEventLoginBonusContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventLoginBonus> {
public:
    DTOEventLoginBonusContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventLoginBonusContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventLoginBonus>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventLoginBonus>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventLoginBonus, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOEventLoginBonus>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventLoginBonus>;
// Extern suppresses the code of the members, not the class definition, so the class above can
// still derive from this specialization.
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventLoginBonus>;
extern template ::DTO::DTOEventLoginBonus Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventLoginBonus>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventLoginBonus>(
    const ::DTO::DTOEventLoginBonus&);
