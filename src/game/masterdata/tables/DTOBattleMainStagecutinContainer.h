/*
 * Defines the DTOBattleMainStagecutin container by fixing the key and record types of the shared
 * template. Its extern declarations move the generated code for those types into one source file,
 * which saves compile time in the others.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleMainStagecutin.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleMainStagecutinContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleMainStagecutin> {
public:
    DTOBattleMainStagecutinContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleMainStagecutinContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainStagecutin>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStagecutin>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainStagecutin,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStagecutin>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainStagecutin>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainStagecutin>;
extern template ::DTO::DTOBattleMainStagecutin
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainStagecutin>(std::span<const std::uint8_t>);
// The global qualifier on the parameter type is required. Names after the function's qualified
// name are searched from within Zelvin first, and that namespace has a DTO of its own.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainStagecutin>(
    const ::DTO::DTOBattleMainStagecutin&);
