#include "masterdata/tables/DTOCharaConciergeHomeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeHome>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeHome>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeHome, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeHome>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeHome>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeHome>;
template ::DTO::DTOCharaConciergeHome Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeHome>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeHome>(
    const ::DTO::DTOCharaConciergeHome&);
