/*
 * Offers a named container for DTOBattleSkillMain records on top of the shared master data
 * template. Users of the header get the type itself, while the code for its non-inline template
 * members comes from one source file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleSkillMain.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Public inheritance keeps the base's public interface available to callers, so functions added to
// MasterDataContainer show up here without any edit to this class.
class DTOBattleSkillMainContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleSkillMain> {
public:
    DTOBattleSkillMainContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleSkillMainContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleSkillMain>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillMain>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleSkillMain, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillMain>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleSkillMain>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleSkillMain>;
extern template ::DTO::DTOBattleSkillMain Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleSkillMain>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleSkillMain>(
    const ::DTO::DTOBattleSkillMain&);
