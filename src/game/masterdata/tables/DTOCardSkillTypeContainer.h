#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardSkillType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCardSkillTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardSkillType> {
public:
    DTOCardSkillTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardSkillTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSkillType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardSkillType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSkillType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardSkillType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSkillType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSkillType>;
extern template ::DTO::DTOCardSkillType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardSkillType>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardSkillType>(
    const ::DTO::DTOCardSkillType&);
