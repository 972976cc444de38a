/*
 * Explicitly instantiates the container, parser and conversion templates for DTOBattleSkillDetail,
 * giving their extern declarations something to link to.
 */
#include "masterdata/tables/DTOBattleSkillDetailContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleSkillDetail>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillDetail>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleSkillDetail, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillDetail>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleSkillDetail>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleSkillDetail>;
// The span parameter is part of the signature being matched, so changing how the template takes
// its bytes means updating this line and its extern twin.
template ::DTO::DTOBattleSkillDetail Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleSkillDetail>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleSkillDetail>(
    const ::DTO::DTOBattleSkillDetail&);
