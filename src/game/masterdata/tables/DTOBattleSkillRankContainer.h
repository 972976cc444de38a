/*
 * Declares the DTOBattleSkillRank container as a thin subclass of the integer-keyed master data
 * template. The extern list that follows stops including files from instantiating its supporting
 * classes and conversion functions on their own.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleSkillRank.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleSkillRankContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleSkillRank> {
public:
    DTOBattleSkillRankContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleSkillRankContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleSkillRank>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillRank>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleSkillRank, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillRank>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleSkillRank>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleSkillRank>;
// The declaration must match the template's return and parameter types exactly. If the template's
// signature changes, this line stops compiling until it is updated along with the definition.
extern template ::DTO::DTOBattleSkillRank Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleSkillRank>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleSkillRank>(
    const ::DTO::DTOBattleSkillRank&);
