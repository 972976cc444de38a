#include "masterdata/tables/DTOMemoryVoiceContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryVoice>;
template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryVoice>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryVoice, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOMemoryVoice>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryVoice>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryVoice>;
template ::DTO::DTOMemoryVoice Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryVoice>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryVoice>(
    const ::DTO::DTOMemoryVoice&);
