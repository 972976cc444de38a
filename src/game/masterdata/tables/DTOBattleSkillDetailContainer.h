/*
 * Connects DTOBattleSkillDetail to the generic master data container, keyed by a 32-bit integer.
 * It also declares the specializations involved as extern, so a program using them must link the
 * matching source file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleSkillDetail.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleSkillDetailContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleSkillDetail> {
public:
    DTOBattleSkillDetailContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleSkillDetailContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleSkillDetail>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillDetail>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleSkillDetail, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillDetail>>;
// Each layer has its own extern line because declaring a class template specialization extern does
// not extend to its base classes; a layer left out would be instantiated again wherever it is
// used.
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleSkillDetail>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleSkillDetail>;
extern template ::DTO::DTOBattleSkillDetail
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleSkillDetail>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleSkillDetail>(
    const ::DTO::DTOBattleSkillDetail&);
