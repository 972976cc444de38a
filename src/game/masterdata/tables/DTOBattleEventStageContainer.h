/*
 * Provides the container type for DTOBattleEventStage records, looked up by a 32-bit integer key.
 * The rest of the header tells the compiler that the template code for this record already exists
 * in one object file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleEventStage.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleEventStageContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleEventStage> {
public:
    // Base constructors are not inherited, so apart from copying or moving, where the base allows
    // it, a container can only be created with no arguments.
    DTOBattleEventStageContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleEventStageContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventStage>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStage>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventStage, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStage>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventStage>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventStage>;
extern template ::DTO::DTOBattleEventStage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventStage>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventStage>(
    const ::DTO::DTOBattleEventStage&);
