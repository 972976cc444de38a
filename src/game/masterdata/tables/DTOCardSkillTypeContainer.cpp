#include "masterdata/tables/DTOCardSkillTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSkillType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardSkillType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSkillType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardSkillType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSkillType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSkillType>;
template ::DTO::DTOCardSkillType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardSkillType>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardSkillType>(
    const ::DTO::DTOCardSkillType&);
