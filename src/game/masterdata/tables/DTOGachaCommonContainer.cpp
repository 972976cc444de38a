#include "masterdata/tables/DTOGachaCommonContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaCommon>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaCommon>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaCommon, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaCommon>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaCommon>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaCommon>;
template ::DTO::DTOGachaCommon Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaCommon>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaCommon>(
    const ::DTO::DTOGachaCommon&);
