/*
 * Emits the DTOBattleSkillRank specializations of the shared templates, completing the extern
 * declarations made in the header.
 */
#include "masterdata/tables/DTOBattleSkillRankContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleSkillRank>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillRank>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleSkillRank, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillRank>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleSkillRank>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleSkillRank>;
template ::DTO::DTOBattleSkillRank Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleSkillRank>(
    std::span<const std::uint8_t>);
// Encoding takes the record by const reference, so the argument isn't copied to make the call; the
// bytes are returned as a separate value.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleSkillRank>(
    const ::DTO::DTOBattleSkillRank&);
