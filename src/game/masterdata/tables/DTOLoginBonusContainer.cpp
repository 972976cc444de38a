#include "masterdata/tables/DTOLoginBonusContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOLoginBonus>;
template class Zelvin::DTO::BinaryParser<DTO::DTOLoginBonus>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOLoginBonus, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOLoginBonus>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOLoginBonus>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOLoginBonus>;
template ::DTO::DTOLoginBonus Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOLoginBonus>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOLoginBonus>(
    const ::DTO::DTOLoginBonus&);
