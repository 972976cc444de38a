#include "masterdata/tables/DTOCardSkillContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSkill>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardSkill>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSkill, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardSkill>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSkill>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSkill>;
template ::DTO::DTOCardSkill Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardSkill>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardSkill>(
    const ::DTO::DTOCardSkill&);
