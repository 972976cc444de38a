#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOSdRehearsalmotion.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOSdRehearsalmotionContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOSdRehearsalmotion> {
public:
    DTOSdRehearsalmotionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOSdRehearsalmotionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSdRehearsalmotion>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOSdRehearsalmotion>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSdRehearsalmotion, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOSdRehearsalmotion>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSdRehearsalmotion>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSdRehearsalmotion>;
extern template ::DTO::DTOSdRehearsalmotion
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSdRehearsalmotion>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSdRehearsalmotion>(
    const ::DTO::DTOSdRehearsalmotion&);
