#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryVoice.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryVoiceContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryVoice> {
public:
    DTOMemoryVoiceContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryVoiceContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryVoice>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryVoice>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryVoice, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryVoice>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryVoice>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryVoice>;
extern template ::DTO::DTOMemoryVoice Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryVoice>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryVoice>(
    const ::DTO::DTOMemoryVoice&);
