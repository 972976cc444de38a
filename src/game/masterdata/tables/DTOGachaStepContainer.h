#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOGachaStep.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOGachaStepContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOGachaStep> {
public:
    DTOGachaStepContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOGachaStepContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaStep>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOGachaStep>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaStep, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOGachaStep>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaStep>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaStep>;
extern template ::DTO::DTOGachaStep Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaStep>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaStep>(
    const ::DTO::DTOGachaStep&);
