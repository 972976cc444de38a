#include "masterdata/tables/DTOCardTalentContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardTalent>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardTalent>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardTalent, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardTalent>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardTalent>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardTalent>;
template ::DTO::DTOCardTalent Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardTalent>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardTalent>(
    const ::DTO::DTOCardTalent&);
