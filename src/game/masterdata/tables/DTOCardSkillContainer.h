#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardSkill.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCardSkillContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardSkill> {
public:
    DTOCardSkillContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardSkillContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSkill>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardSkill>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSkill, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardSkill>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSkill>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSkill>;
extern template ::DTO::DTOCardSkill Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardSkill>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardSkill>(
    const ::DTO::DTOCardSkill&);
