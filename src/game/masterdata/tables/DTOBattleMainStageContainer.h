/*
 * Gives DTOBattleMainStage records their own integer-keyed container type and pairs it with extern
 * declarations for the templates underneath. The list here and the one in the source file have to
 * change together.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleMainStage.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleMainStageContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleMainStage> {
public:
    DTOBattleMainStageContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleMainStageContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainStage>;
// An extern line only stops implicit instantiation of non-inline members. Inline functions can
// still be expanded in the including file, so editing the templates still means recompiling it.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStage>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainStage, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStage>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainStage>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainStage>;
extern template ::DTO::DTOBattleMainStage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainStage>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainStage>(
    const ::DTO::DTOBattleMainStage&);
