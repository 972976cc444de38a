/*
 * Concentrates template code generation for DTOBattleSkillMain in one object file, with the header
 * supplying both templates and extern declarations.
 */
#include "masterdata/tables/DTOBattleSkillMainContainer.h"

// Explicit instantiation compiles all non-template members of the class, so a member that doesn't
// work with this record type fails here even if nobody calls it.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleSkillMain>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillMain>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleSkillMain, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillMain>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleSkillMain>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleSkillMain>;
template ::DTO::DTOBattleSkillMain Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleSkillMain>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleSkillMain>(
    const ::DTO::DTOBattleSkillMain&);
