#include "masterdata/tables/DTOSdMotionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSdMotion>;
template class Zelvin::DTO::BinaryParser<DTO::DTOSdMotion>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSdMotion, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOSdMotion>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSdMotion>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSdMotion>;
template ::DTO::DTOSdMotion Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSdMotion>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSdMotion>(
    const ::DTO::DTOSdMotion&);
