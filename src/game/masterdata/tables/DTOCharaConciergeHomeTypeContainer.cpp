#include "masterdata/tables/DTOCharaConciergeHomeTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeHomeType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeHomeType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeHomeType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeHomeType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeHomeType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeHomeType>;
template ::DTO::DTOCharaConciergeHomeType
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeHomeType>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeHomeType>(
    const ::DTO::DTOCharaConciergeHomeType&);
