/*
 * Declares the int32-keyed DTOTreasureStage table and refers including files to one compiled copy
 * of its templates.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureStage.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Everything but the type's identity is inherited, so table logic belongs in the base, where the
// other tables share it.
class DTOTreasureStageContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureStage> {
public:
    DTOTreasureStageContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureStageContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureStage>;
// Placed after namespace DTO closes, since these templates live in Zelvin and cannot be explicitly
// instantiated from inside DTO.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureStage>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureStage, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureStage>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureStage>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureStage>;
extern template ::DTO::DTOTreasureStage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureStage>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureStage>(
    const ::DTO::DTOTreasureStage&);
