#include "masterdata/tables/DTOSdRehearsalmotionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSdRehearsalmotion>;
template class Zelvin::DTO::BinaryParser<DTO::DTOSdRehearsalmotion>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSdRehearsalmotion, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOSdRehearsalmotion>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSdRehearsalmotion>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSdRehearsalmotion>;
template ::DTO::DTOSdRehearsalmotion Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSdRehearsalmotion>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSdRehearsalmotion>(
    const ::DTO::DTOSdRehearsalmotion&);
